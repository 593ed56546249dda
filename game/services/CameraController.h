#pragma once
// CameraController: hands the main camera from one virtual camera to the next as the run goes on.
// The engine's camera director blends whenever the live virtual camera changes, so switching is
// only activating and deactivating their objects: the start camera until GameStart, the run camera
// until ReachedFinish, then the finish camera. A win lights the confetti; a level won at an era gate
// never reaches the finish, so it keeps the run camera.
//
// Its part of the state dump is "CameraController": {"active"}, the name of the virtual camera now
// driving the main camera ("" when none does).
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"

#include <boost/describe/class.hpp>

#include <string>

namespace game {

class CameraController final : public engine::SceneSingleton<CameraController> {
public:
    /// The confetti effect, shown on GameWon.
    engine::Handle<engine::GameObject> confetties;
    /// Virtual camera before the run.
    engine::Handle<engine::GameObject> startCam;
    /// Virtual camera of the run.
    engine::Handle<engine::GameObject> mainCam;
    /// Virtual camera after the finish line.
    engine::Handle<engine::GameObject> finishCam;

    BOOST_DESCRIBE_CLASS(CameraController, (engine::SceneSingleton<CameraController>),
                         (confetties, startCam, mainCam, finishCam), (), ())

    /// The name of the virtual camera driving the main camera now; empty when none does.
    [[nodiscard]] std::string ActiveCameraName() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Switch(engine::Handle<engine::GameObject>& from, engine::Handle<engine::GameObject>& to);
    void ShowConfetti();
    /// Names an empty reference once per field, so a rig missing a camera says which.
    void WarnIfMissing(const engine::Handle<engine::GameObject>& object, const char* field) const;

    engine::StatePublication published;
};

} // namespace game
