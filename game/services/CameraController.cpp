/*
 * Turns three game events into activation changes on the virtual camera objects and the confetti
 * object. Start checks the references and subscribes one lambda per event, and those lambdas do
 * their work through Switch or ShowConfetti. From enable to disable a state publication reports
 * the camera the director has live, not the one last switched to.
 */
#include "game/services/CameraController.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/EventManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraController)

void CameraController::OnEnable() {
    published = engine::StateRegistry::Publish(
        "CameraController", [this](engine::StateWriter& w) { w.String("active", ActiveCameraName()); });
}

void CameraController::OnDisable() {
    published.Reset();
}

void CameraController::Start() {
    // Checked before the bus lookup, so empty references are reported even when there is no bus.
    // None of these checks stops the setup.
    WarnIfMissing(confetties, "confetties");
    WarnIfMissing(startCam, "startCam");
    WarnIfMissing(mainCam, "mainCam");
    WarnIfMissing(finishCam, "finishCam");
    EventManager* bus = EventManager::Instance();
    if (!bus) {
        engine::Log::Warning(
            "CameraController: no EventManager in the loaded scenes; the cameras will not switch", this);
        return;
    }
    // Switch takes the handles by reference when the event fires, so a handle reassigned after
    // Start is still honoured.
    bus->SubscribeEvent(GameEvent::GameStart, *this, [this] { Switch(startCam, mainCam); });
    bus->SubscribeEvent(GameEvent::ReachedFinish, *this, [this] { Switch(mainCam, finishCam); });
    bus->SubscribeEvent(GameEvent::GameWon, *this, [this] { ShowConfetti(); });
}

std::string CameraController::ActiveCameraName() const {
    const auto* director = GetWorld().FindService<engine::CameraDirector>();
    // A world without a director and a director without a live camera both give the empty name.
    const engine::VirtualCamera* live = director ? director->Live() : nullptr;
    return live ? live->GetGameObject().GetName() : std::string();
}

void CameraController::Switch(engine::Handle<engine::GameObject>& from,
                              engine::Handle<engine::GameObject>& to) {
    // Each side stands alone: with an empty `from`, `to` is still activated. The old camera goes
    // off first, so the two are not left active together.
    if (engine::GameObject* f = from.Get()) f->SetActive(false);
    if (engine::GameObject* t = to.Get()) t->SetActive(true);
}

void CameraController::ShowConfetti() {
    if (engine::GameObject* c = confetties.Get()) c->SetActive(true);
}

void CameraController::WarnIfMissing(const engine::Handle<engine::GameObject>& object,
                                     const char* field) const {
    if (!object.Get())
        engine::Log::Warning("CameraController on \"" + GetTransform().Path() + "\": " + field +
                                 " is empty; that step of the run changes nothing",
                             this);
}

} // namespace game
