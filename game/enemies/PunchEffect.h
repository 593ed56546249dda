#pragma once
// PunchEffect: a plain scale punch of `root` when a bullet enters the trigger (gates use it with a
// completion action). A new punch lands the running one first; the scale ends at exactly one.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace engine {
class Transform;
}

namespace game {

class PunchEffect : public engine::Component {
public:
    /// What is punched; the object itself when unset.
    engine::Handle<engine::Transform> root;
    BOOST_DESCRIBE_CLASS(PunchEffect, (engine::Component), (root), (), ())

public:
    /// Punches by GameConfig::PunchEffectPower over GameConfig::PunchEffectTime, then sets the
    /// scale to one.
    void PunchFeedback();
    /// As above, then calls onComplete (not called when the punch is killed).
    void PunchFeedback(std::function<void()> onComplete);
    /// Stops the punch where it stands, without completing it.
    void KillPunchEffect();
    [[nodiscard]] bool IsPunching() const { return punchTween.IsActive(); }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnDisable() override;

private:
    engine::Transform& Target() const;

    engine::TweenHandle punchTween;
    std::function<void()> pendingComplete;
};

} // namespace game
