#pragma once
// MiniGameArea: one minigame area: the slots where arrivals wait, the area's virtual camera and its
// plinko board. Its own trigger volume (a collider on the area's object) swallows the squad's
// bullets, so none reach the board or the scenery behind it; the camera object stays inactive until
// the area's minigame runs.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class Plinko;

class MiniGameArea final : public engine::Component {
public:
    std::vector<engine::Handle<engine::Transform>> slotPositions;
    engine::Handle<engine::GameObject> miniGameCam;
    engine::Handle<Plinko> plinko;
    BOOST_DESCRIBE_CLASS(MiniGameArea, (engine::Component), (slotPositions, miniGameCam, plinko), (), ())

    /// The first slot without children; the first slot when all are taken; null with no slots.
    [[nodiscard]] engine::Transform* GetSlot() const;
    void StartPlinko(int extraPlinkoObject);
    void MiniGameCamActivate(bool state);
    [[nodiscard]] int GetCurrentBallCount() const;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;
};

} // namespace game
