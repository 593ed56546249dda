#pragma once
// Barrel: a target on the track with a health number. Bullets take their damage off it without being
// stopped; at 0 it bursts into a coin from the Money pool, which the squad picks up by touching it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Text3D;
}

namespace game {

class Barrel : public engine::Component {
public:
    /// Health never rises above this.
    static constexpr float MaxHealth = 1000.0f;

    float health = 10.0f;
    /// Shows the health, as a float's ordinary decimal form ("6", "2.5").
    engine::Handle<engine::Text3D> barrelText;
    BOOST_DESCRIBE_CLASS(Barrel, (engine::Component), (health, barrelText), (), ())

public:
    /// barrelText := the health.
    void RefreshText();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // Stands in for the refresh when a barrel is edited: the label shows the health it was built with.
    void OnEnable() override { RefreshText(); }
};

} // namespace game
