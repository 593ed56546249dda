#pragma once
// Soldier: one member of the squad, a pooled object with a model per era and evolve level. Its
// damage grows with its evolve level without bound; the model shown stops at the era's last one. It
// dies by touching a finish object, or by an enemy bullet while it is in the squad and not the last
// member (the last one stands; the bullet goes either way). A dead soldier leaves the squad at
// once and goes back to its pool 3 s of real time later.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/RoutineHandle.h"
#include "engine/tween/TweenHandle.h"
#include "game/runner/AgeModels.h"
#include "game/runner/SoldierType.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Collider;
class Routine;
} // namespace engine

namespace game {

class SoldierAnimator;

class Soldier : public engine::Component {
public:
    /// Damage of a bullet at evolve level 0.
    float baseDamage = 1.0f;
    /// Damage added per evolve level.
    float damageIncreaseValue = 1.0f;
    /// The kind; picks the bullet pool.
    SoldierType soldierType = SoldierType::CommonSoldier;
    /// The models by era index, then evolve level; each model has a SoldierAnimator and an Animator.
    std::vector<AgeModels> soldierModels;
    BOOST_DESCRIBE_CLASS(Soldier, (engine::Component),
                         (baseDamage, damageIncreaseValue, soldierType, soldierModels), (), ())

public:
    [[nodiscard]] SoldierType GetSoldierType() const { return soldierType; }
    /// Sets the evolve level and shows the model for it.
    void SetEvolveValue(int value);
    /// One evolve level more, with the NewSoldierFX effect.
    void IncreaseEvolveValue();
    /// Shows model modelIndex of the current era and takes its animator. The shooting flags are not
    /// carried over to the new model.
    void SetModel();
    [[nodiscard]] int GetModelIndex() const { return modelIndex; }
    [[nodiscard]] int GetEvolveValue() const { return evolveValue; }
    /// baseDamage + damageIncreaseValue x evolveValue.
    [[nodiscard]] float GetDamage() const;
    /// Refreshes the animation's "Rate" from the fire-rate stat.
    void SetFireRate();
    void ToggleRunShoot(bool isActive);
    void SetCanTakeDamage(bool value) { canTakeDamage = value; }
    [[nodiscard]] bool CanTakeDamage() const { return canTakeDamage; }
    [[nodiscard]] bool IsDead() const { return isDead; }
    /// Dies once; later calls do nothing.
    void Die();
    /// The active model's animator component (null when the soldier has no models).
    [[nodiscard]] SoldierAnimator* GetSoldierAnimator() const;

    /// Seconds a soldier takes from the band's end into its slot; its look there.
    static constexpr float SlotSeconds = 0.2f;
    static constexpr float SlotYaw = 75.0f;
    static constexpr float SlotScale = 1.2f;

    /// The trip to the minigame: a jump onto the band index x 0.1 s from now (1 unit ahead, at the
    /// band's x and y), the ride parented to the current area to its local z = 0, then AddToMiniGame.
    /// Without a band in the scene the soldier joins the minigame at once.
    void MoveToBand(int index);
    /// Listed in the current area for the hand-over, and into the area's next free slot.
    void AddToMiniGame();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void LandOnBand();
    void DisableSoldier();
    engine::Routine DeactivateLater();
    [[nodiscard]] const AgeModels* CurrentEra() const;

    engine::Handle<SoldierAnimator> soldierAnimator;
    bool isDead = false;
    int evolveValue = 0;
    int modelIndex = 0;
    bool canTakeDamage = false;
    engine::RoutineHandle dying;
    // The jump onto the band, then the ride: a soldier put away mid-trip must not go on travelling.
    engine::TweenHandle tripTween;
};

} // namespace game
