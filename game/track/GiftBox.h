#pragma once
// GiftBox: a closed box on the track that bullets shoot open. Open, it shows its prize, hops forward
// and keeps tilting; running through it then grants the prize (a stat, a shot pattern or money) as a
// gate would. Bullets are used up only while it is closed; touching it closed does nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/track/GiftBoxSkills.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class GiftBox : public engine::Component {
public:
    /// The hop when it opens: this far along world z, this high, in this many seconds.
    static constexpr float JumpDistance = 15.0f;
    static constexpr float JumpPower = 3.0f;
    static constexpr float JumpSeconds = 0.5f;
    /// The open box's tilt: this many degrees about root's x axis every TiltSeconds, for ever.
    static constexpr float TiltDegrees = 10.0f;
    static constexpr float TiltSeconds = 10.0f;

    /// The prize.
    GiftBoxSkills skills = GiftBoxSkills::FireRange;
    /// Damage needed to open it.
    float health = 10.0f;
    /// The prize's amount (stat points or money); the shot patterns ignore it.
    float currentValue = 0.0f;
    /// Tilts once open.
    engine::Handle<engine::Transform> root;
    /// Off during the hop, so the squad cannot take the box in mid-air.
    engine::Handle<engine::Collider> baseCollider;
    /// The closed box, hidden when it opens.
    engine::Handle<engine::GameObject> baseModel;
    /// One per GiftBoxSkills value, by value; the prize's is shown when it opens.
    std::vector<engine::Handle<engine::GameObject>> models;
    BOOST_DESCRIBE_CLASS(GiftBox, (engine::Component),
                         (skills, health, currentValue, root, baseCollider, baseModel, models), (), ())

public:
    [[nodiscard]] bool IsOpen() const { return isOpen; }
    /// The prize, without the box's own effects.
    void GrantPrize();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();

    bool isOpen = false;
    engine::TweenHandle jump;
    engine::TweenHandle tilt;
};

} // namespace game
