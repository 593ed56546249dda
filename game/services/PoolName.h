#pragma once
// The object pools, one per kind of object that is spawned and removed over and over. The pool
// table of the scene's PoolManager gives each name its templates and start-up size.
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string_view>

namespace game {

enum class PoolName : int {
    Bullet,                ///< the squad's bullets; one template per era, the variant is the era index
    PlankFX,               ///< a breaking gate plank or brick
    GateEnterFX,           ///< entering a gate; an object reaching the band
    MoneyFX,               ///< money pickup
    PlusMoneyFX,           ///< shown 4 units above a money pickup
    FinishObjectFX,        ///< finish object blown up
    NewEvolveFX,           ///< evolve and level-up
    HitFX,                 ///< hit
    EnemyDieFX,            ///< enemy death
    TrapFX,                ///< obstacle hit
    DamageText,            ///< floating damage text
    FireFX,                ///< burning of the fire skill
    BulletEvolveFX,        ///< bullet evolve
    SoldierPurchaseFX,     ///< a soldier joining the squad
    Money,                 ///< money pickups thrown out by a barrel
    CollectObject,         ///< objects a counter spawns in a row
    ChainHitFx,            ///< hit on a gate's chain
    ChainExplodeFx,        ///< breaking chain; bar hit
    CommonSoldier,         ///< soldier of the common kind
    RareSoldier,           ///< soldier of the rare kind
    EpicSoldier,           ///< soldier of the epic kind
    PlinkoObject,          ///< plinko balls
    CommonBullet,          ///< bullet of a common soldier (CommonBullet + soldier kind)
    RareBullet,            ///< bullet of a rare soldier
    EpicBullet,            ///< bullet of an epic soldier
    PlinkoRewardFx,        ///< plinko reward
    WheelCommonFx,         ///< soldier wheel stopping on the common slice
    WheelRareFx,           ///< soldier wheel stopping on the rare slice
    WheelEpicFx,           ///< soldier wheel stopping on the epic slice
    EnemyBullet,           ///< projectile of a throwing enemy
    EnemyBulletVariant,    ///< projectile of any other enemy
    SoldierWheelLevelUpFx, ///< soldier wheel level-up
    NewBallFx,             ///< a new plinko ball
    PlinkoBallObject,      ///< balls that dying enemies drop
    NewSoldierFX,          ///< soldier evolve
};

BOOST_DESCRIBE_ENUM(PoolName, Bullet, PlankFX, GateEnterFX, MoneyFX, PlusMoneyFX, FinishObjectFX, NewEvolveFX,
                    HitFX, EnemyDieFX, TrapFX, DamageText, FireFX, BulletEvolveFX, SoldierPurchaseFX, Money,
                    CollectObject, ChainHitFx, ChainExplodeFx, CommonSoldier, RareSoldier, EpicSoldier,
                    PlinkoObject, CommonBullet, RareBullet, EpicBullet, PlinkoRewardFx, WheelCommonFx,
                    WheelRareFx, WheelEpicFx, EnemyBullet, EnemyBulletVariant, SoldierWheelLevelUpFx,
                    NewBallFx, PlinkoBallObject, NewSoldierFX)

// The values run from 0 without gaps, so the count is the number of described names.
inline constexpr int PoolNameCount =
    static_cast<int>(boost::mp11::mp_size<boost::describe::describe_enumerators<PoolName>>::value);

/// The pool's name as written in content and messages ("HitFX"); the number for a value outside
/// the enumeration.
[[nodiscard]] std::string_view PoolNameText(PoolName name);

} // namespace game
