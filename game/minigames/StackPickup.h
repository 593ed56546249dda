#pragma once
// StackPickup: a piece lying ahead of the stacking run. The first touch of the "Player" model adds it
// to the front or the back chain of its controller; with collectOnStart it joins on its first frame,
// so a scene can open with a chain already built.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Collider;
}

namespace game {

class StackController;

class StackPickup : public engine::Component {
public:
    /// The run this piece joins.
    engine::Handle<StackController> controller;
    /// Joins the back chain instead of the front one.
    bool back = false;
    /// Joins on its first frame, without being touched.
    bool collectOnStart = false;
    BOOST_DESCRIBE_CLASS(StackPickup, (engine::Component), (controller, back, collectOnStart), (), ())

public:
    /// Adds this piece to its chain, once.
    void Collect();
    [[nodiscard]] bool IsCollected() const { return collected; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;

private:
    bool collected = false;
};

} // namespace game
