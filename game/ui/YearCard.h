#pragma once
// YearCard: one era's card on the era panel. It shows its locked face until the squad has reached the
// era, then its unlocked face; the era just reached unlocks with a long, slow pop so the player sees
// which weapons are new.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

namespace game {

class YearCard final : public engine::Component {
public:
    /// The pop of the era just reached: out by this share of the card's scale and back.
    static constexpr float UnlockPunch = 0.3f;
    static constexpr float UnlockPunchDuration = 2.0f;
    static constexpr int UnlockPunchVibrato = 1;

    engine::Handle<engine::GameObject> lockedView;
    engine::Handle<engine::GameObject> unlockedView;
    /// Optional: a mark shown only on the card of the era just reached.
    engine::Handle<engine::GameObject> newBadge;

    BOOST_DESCRIBE_CLASS(YearCard, (engine::Component), (lockedView, unlockedView, newBadge), (), ())

    /// Locked face on, unlocked face off.
    void Lock();
    /// Unlocked face on, locked face off.
    void Unlock();
    /// Unlock, then the pop (a running pop lands on its end first).
    void UnlockAnim();

    [[nodiscard]] bool IsUnlocked() const;
    [[nodiscard]] bool IsAnimating() const { return punchTween.IsActive(); }

protected:
    void OnDisable() override;

private:
    void ShowFaces(bool unlocked, bool isNew);

    engine::TweenHandle punchTween;
};

} // namespace game
