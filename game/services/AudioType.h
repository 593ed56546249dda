#pragma once
// The sound effects a component can ask for; the AudioManager's sound table gives each a clip.
#include <boost/describe/enum.hpp>

#include <string_view>

namespace game {

enum class AudioType : int {
    Success,          ///< the run is won
    Money,            ///< money is picked up
    GateEnter,        ///< the squad takes a gate
    GateHit,          ///< a bar is hit
    GatePlank,        ///< a gate's planks break
    GateBrick,        ///< a gate's bricks break
    GateChain,        ///< a gate's chain breaks
    FinishObject,     ///< a finish object takes damage
    WeaponEvolve,     ///< a soldier takes its place in the squad
    HitSound,         ///< a collectable, an enemy or the soldier wheel is hit
    BulletEvolve,     ///< not played by any component
    BulletPurchase,   ///< not played by any component
    PlinkoReward,     ///< a plinko reward is given
    PlinkoMultiplier, ///< a plinko multiplier point is hit
    NewBall,          ///< a new plinko ball arrives
    PrizeWheel,       ///< the soldier wheel spins
};

BOOST_DESCRIBE_ENUM(AudioType, Success, Money, GateEnter, GateHit, GatePlank, GateBrick, GateChain,
                    FinishObject, WeaponEvolve, HitSound, BulletEvolve, BulletPurchase, PlinkoReward,
                    PlinkoMultiplier, NewBall, PrizeWheel)

inline constexpr int AudioTypeCount = static_cast<int>(AudioType::PrizeWheel) + 1;

/// "Success", ...; "" outside the enumeration.
[[nodiscard]] std::string_view AudioTypeName(AudioType type);

} // namespace game
