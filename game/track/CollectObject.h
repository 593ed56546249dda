#pragma once
// CollectObject: one object of a counter station's stack, taken from the pool "CollectObject". It
// shows one look per evolve level. When the squad's collector reaches the station the object leaves
// the stack, jumps onto the band, rides it (parented to the current minigame area) to the area's
// local z = 0 and settles into the area's next free slot, where it stays.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class CollectObject : public engine::Component {
public:
    /// Seconds from the band's end into the slot.
    static constexpr float SlotSeconds = 0.2f;

    /// One look per evolve level; exactly one is active.
    std::vector<engine::Handle<engine::GameObject>> models;
    /// The look shown.
    int modelIndex = 0;

    BOOST_DESCRIBE_CLASS(CollectObject, (engine::Component), (models, modelIndex), (), ())

    /// Shows look `value`, clamped to the looks there are.
    void SetEvolve(int value);
    /// One look up (the last stays the last).
    void Evolve() { SetEvolve(modelIndex + 1); }
    /// Moves to a place in its stack (local to the stack's base); a move under way stops where it is.
    void MoveInStack(const glm::vec3& localPosition, float seconds);
    /// The trip to the minigame: off the stack now; index x 0.1 s later a jump onto the band, 1 unit
    /// ahead of where it stood; the ride along the band; then the current area's next free slot.
    /// Without a band in the scene the object goes straight into the slot.
    void MoveToBandObject(int index);

    /// True from MoveToBandObject until the object sits in its slot.
    [[nodiscard]] bool IsTravelling() const { return travelling; }

protected:
    void OnDisable() override;

private:
    void LandOnBand();
    void ArriveAtMinigame();

    engine::TweenHandle stackTween;
    // The jump, then the ride, then the move into the slot: one at a time.
    engine::TweenHandle tripTween;
    bool travelling = false;
    bool reportedNoModels = false;
};

} // namespace game
