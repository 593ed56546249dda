#pragma once
// SoldierWheel: the prize wheel past the finish line. The squad's bullets charge its power bar; a full
// bar spins the disc, and the slice it stops on (common, rare or epic) gives that many soldiers of
// its kind (the wheel's level, 1 to 3, raised by every capacity level-up of the run), who stand on
// the platform of that spin. When the squad's collector reaches the wheel, the soldiers won jump onto
// the band one after another and the wheel sinks out of sight; arriving during a spin, the collector
// lets that spin finish first (1.1 s of real time). Luck shifts the odds toward the rarer slices.
//
// The disc's zero direction points down: slices run clockwise from it (as the squad sees the disc),
// common first, and the slice under the pointer at the top, half a turn away, is the reward.
//
// Content: the root carries the wheel and its trigger volume (baseCollider); `wheel` is the rotating
// disc with the three radial slice sliders and the icon pivots; spawnPlatforms lists one platform
// per spin that can occur (GameConfig::WheelSpinThresholds minus one), three points each. Its part of
// the state dump is "SoldierWheel".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/StateRegistry.h"
#include "engine/flow/RoutineHandle.h"
#include "engine/tween/TweenHandle.h"
#include "game/minigames/SpawnPlatform.h"
#include "game/runner/SoldierType.h"
#include "game/services/PoolName.h"

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Image;
class Routine;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace game {

class PoolObject;
class Soldier;

class SoldierWheel : public engine::Component {
public:
    /// Soldiers per spin at most (the wheel's top level).
    static constexpr int MaxSpawnAmount = 3;
    /// What the collector's arrival waits for while the disc turns, in real seconds.
    static constexpr float SendOffDelay = 1.1f;
    /// World height the wheel sinks to once its soldiers have left, and how long that takes.
    static constexpr float SinkHeight = -10.0f;
    static constexpr float SinkDuration = 0.3f;
    /// Real seconds a slice effect lives, and where it shows from the disc.
    static constexpr float WheelFxLife = 1.0f;
    static constexpr float WheelFxOffsetZ = -1.5f;
    /// How far above a bullet's hit its damage number shows.
    static constexpr float DamageTextHeight = 3.0f;
    /// Turns the disc makes in a spin before it reaches its target.
    static constexpr float SpinExtraDegrees = 720.0f;
    /// The knock of a hit that does not fill the bar.
    static constexpr float PunchShare = 0.1f;
    static constexpr float PunchDuration = 0.1f;
    static constexpr float KnockDegrees = 35.0f;
    static constexpr float KnockDuration = 0.2f;
    static constexpr float KnockBackDuration = 0.1f;
    /// The pointer flap's swing.
    static constexpr float FlipperDegrees = 45.0f;
    static constexpr float FlipperDuration = 0.2f;
    static constexpr float FlipperBackDuration = 0.1f;
    static constexpr int FlipperKnocksPerSpin = 4;
    static constexpr float FlipperKnockInterval = 0.2f;
    /// Power of the tutorial level's spins: spin number x step + base.
    static constexpr int TutorialPowerStep = 25;
    static constexpr int TutorialPowerBase = 2;

    /// Shows "Lv." and soldierSpawnAmount.
    engine::Handle<engine::Text> levelText;
    /// The rotating disc; its z angle decides the reward.
    engine::Handle<engine::Transform> wheel;
    /// The three slices drawn on the disc (value = share in percent).
    engine::Handle<engine::Slider> commonSoldierSlider;
    engine::Handle<engine::Slider> rareSoldierSlider;
    engine::Handle<engine::Slider> epicSoldierSlider;
    /// Its maximum is the power the next spin needs.
    engine::Handle<engine::Slider> powerBar;
    /// Icons of the slices: [0] common, [1] rare, [2] epic.
    std::vector<engine::Handle<engine::Image>> soldierImages;
    /// Pivots that turn each icon to the middle of its slice.
    engine::Handle<engine::Transform> commonSoldierImage;
    engine::Handle<engine::Transform> rareSoldierImage;
    engine::Handle<engine::Transform> epicSoldierImage;
    /// Seconds one spin takes.
    float spinDuration = 1.0f;
    /// Shares of the circle in percent: common, rare, epic.
    std::vector<float> slicePercentages{40.0f, 35.0f, 25.0f};
    /// The wheel's trigger volume; off once the soldiers have left.
    engine::Handle<engine::Collider> baseCollider;
    /// The pointer flap at the top.
    engine::Handle<engine::Transform> flipperTransform;
    /// Spin n places its soldiers on platform n - 1.
    std::vector<SpawnPlatform> spawnPlatforms;
    /// Every spin aims at soldierType instead of rolling.
    bool manuelSpin = false;
    SoldierType soldierType = SoldierType::CommonSoldier;

    BOOST_DESCRIBE_CLASS(SoldierWheel, (engine::Component),
                         (levelText, wheel, commonSoldierSlider, rareSoldierSlider, epicSoldierSlider,
                          powerBar, soldierImages, commonSoldierImage, rareSoldierImage, epicSoldierImage,
                          spinDuration, slicePercentages, baseCollider, flipperTransform, spawnPlatforms,
                          manuelSpin, soldierType),
                         (), ())

    /// Adds power: a full bar spins the wheel, anything less knocks it. While the disc turns the
    /// power only adds up.
    void HitWheel(float power);
    /// The spin's target angle T for a roll r in 0..99 at the current luck: the epic edge, the rare
    /// middle or the common edge.
    [[nodiscard]] float TargetForRoll(int r) const;
    /// "Lv." and the number.
    [[nodiscard]] static std::string LevelText(int amount);

    [[nodiscard]] float CurrentPower() const { return currentPower; }
    [[nodiscard]] float MaxPower() const { return maxPower; }
    [[nodiscard]] float TargetRotation() const { return targetRotation; }
    /// Spins made, held at the last threshold's index.
    [[nodiscard]] int SpinCounter() const { return spinCounter; }
    /// Spins made this level, unbounded.
    [[nodiscard]] int SpinsMade() const { return spinsMade; }
    [[nodiscard]] int SoldierSpawnAmount() const { return soldierSpawnAmount; }
    [[nodiscard]] bool IsSpinning() const { return spinAnimProgress; }
    /// The collector has come and the soldiers have been sent (or are about to be, after a spin).
    [[nodiscard]] bool IsSentOff() const { return sentOff; }
    [[nodiscard]] const std::vector<engine::Handle<Soldier>>& SpawnedSoldiers() const { return spawnedSoldiers; }
    /// Soldiers of this kind won on this wheel.
    [[nodiscard]] int WonCount(SoldierType type) const;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SpinWheel();
    void DetermineReward();
    void SpawnSoldiers(PoolName soldierPoolName);
    void SoldiersGoToMiniGame();
    void IncreaseSoldierSpawnAmount();
    void SetMaxPower();
    void AdjustSlices();
    void SetSoldierIcons();
    void SetSoldierIconsPos();
    void PunchEffect();
    void FlipperAnimation();
    void SpawnWheelFx();

    void OnBullet(engine::GameObject& bulletObject, float damage);
    void OnCollector();
    void SendOff();
    void RefreshLevelText();
    void CheckContent();
    /// The disc's z angle in [0, 360); without a disc, where the spin's target would have left it.
    [[nodiscard]] float DiscAngle() const;
    /// Platform spinCounter - 1's point i, clamped into what content gives; null when there is none.
    [[nodiscard]] engine::Transform* SpawnPoint(int i) const;
    [[nodiscard]] std::string Where() const;

    engine::Routine SendOffLater();
    engine::Routine FlipperRoutine();
    engine::Routine RetireEffect(engine::Handle<engine::GameObject> fx, engine::Handle<PoolObject> pooled,
                                 uint32_t disables);

    // The shares in use: slicePercentages when it holds three, the defaults otherwise.
    std::array<float, 3> shares{40.0f, 35.0f, 25.0f};
    std::vector<engine::Handle<Soldier>> spawnedSoldiers;
    std::array<int, 3> won{0, 0, 0};
    float maxPower = 100.0f;
    float currentPower = 0.0f;
    float targetRotation = 0.0f;
    int spinCounter = 0;
    int spinsMade = 0;
    int soldierSpawnAmount = 1;
    bool spinAnimProgress = false;
    bool collectorArrived = false;
    bool sentOff = false;
    bool iconEraReported = false;
    glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};

    engine::TweenHandle punchTween;
    engine::TweenHandle rotateTween;
    engine::TweenHandle rotateTween2;
    engine::TweenHandle flipperTween;
    engine::TweenHandle flipperTween2;
    engine::TweenHandle sinkTween;
    engine::RoutineHandle flipperRoutine;
    engine::RoutineHandle sendOffRoutine;
    engine::StatePublication published;
};

} // namespace game
