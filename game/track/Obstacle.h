#pragma once
// Obstacle: a trap built of parts that the squad runs into. Each contact costs it its next part (the
// squad's contact handling calls ObstacleHit, and pushes the squad back when the object is tagged
// "Obstacle"); with its last part it vanishes, so a trap of n parts stops n contacts.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace game {

class Obstacle : public engine::Component {
public:
    /// The parts, in the order they are lost (paths inside the trap's template).
    std::vector<engine::Handle<engine::GameObject>> trapParts;
    BOOST_DESCRIBE_CLASS(Obstacle, (engine::Component), (trapParts), (), ())

public:
    /// Loses the next part, with the TrapFX effect 1.5 units above the trap; after the last part the
    /// trap's collider is switched off and the trap deactivated.
    void ObstacleHit();
    /// The next part to lose.
    [[nodiscard]] int PartIndex() const { return partIndex; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    int partIndex = 0;
};

} // namespace game
