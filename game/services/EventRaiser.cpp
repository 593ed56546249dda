/*
 * Holds the raisers that need more than a one-line override: a delayed call, a click test and a
 * scene-load listener. Each callback captures a handle instead of a bare pointer and resolves it
 * when it fires, so a raiser destroyed in the meantime is skipped. OnClick and SceneLoaded connect
 * in OnEnable and disconnect in OnDisable, so they react only while enabled.
 */
#include "game/services/EventRaiser.h"

#include "engine/content/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/flow/Observable.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <glm/geometric.hpp>

namespace game {

ENGINE_REGISTER_COMPONENT(EventRaiser)
ENGINE_REGISTER_COMPONENT(GameEventRaiser)
ENGINE_REGISTER_COMPONENT(AwakeRaiser)
ENGINE_REGISTER_COMPONENT(StartRaiser)
ENGINE_REGISTER_COMPONENT(OnEnableRaiser)
ENGINE_REGISTER_COMPONENT(OnDisableRaiser)
ENGINE_REGISTER_COMPONENT(StartAfter)
ENGINE_REGISTER_COMPONENT(OnClick)
ENGINE_REGISTER_COMPONENT(SceneLoaded)

static const bool raiseRegistered = RegisterOperation<&GameEventRaiser::Raise>("GameEventRaiser", "Raise");

void StartAfter::Start() {
    // Not tied to this component: the call comes even if it is disabled meanwhile. A destroyed raiser
    // takes its list with it, so then nothing is called.
    engine::Handle<StartAfter> self(this);
    engine::Observable::Timer(delay)
        .Subscribe([self] {
            if (StartAfter* raiser = self.Get()) raiser->onHappened.Invoke();
        })
        .Release();
}

void OnClick::OnEnable() {
    engine::Handle<OnClick> self(this);
    fingerLink = engine::TouchInput::Get().OnFingerDown().Connect([self](const engine::Finger& finger) {
        OnClick* click = self.Get();
        // A finger that went down over the GUI is ignored, so pressing a button does not also
        // click the object behind it.
        if (!click || finger.startedOverGui) return;
        engine::Camera* camera = engine::Camera::Main(click->GetWorld());
        if (!camera) return;
        // Fingers are logical pixels from the top left; the camera takes drawn pixels from the bottom left.
        const engine::Screen& screen = click->GetWorld().Service<engine::Screen>();
        // Scales by the share of the logical screen and flips y: a finger a quarter of the way
        // down gives 0.75 of the drawn height.
        const glm::vec2 at{finger.screenPosition.x / engine::TouchInput::ScreenSize.x * screen.Width(),
                           (1.0f - finger.screenPosition.y / engine::TouchInput::ScreenSize.y) * screen.Height()};
        const glm::vec3 nearPoint = camera->ScreenToWorldPoint(at, camera->nearClipPlane);
        const glm::vec3 farPoint = camera->ScreenToWorldPoint(at, camera->farClipPlane);
        engine::RaycastHit hit;
        // The ray runs from the near plane to the far plane through the finger's pixel, and the
        // length argument ends it at the far plane.
        if (!engine::Physics::Raycast(nearPoint, farPoint - nearPoint, hit, glm::length(farPoint - nearPoint))) return;
        // Compares object identity, so a hit on a child's collider does not count as a click on
        // this object.
        if (hit.collider && &hit.collider->GetGameObject() == &click->GetGameObject()) click->onClicked.Invoke();
    });
}

void OnClick::OnDisable() { fingerLink.Dispose(); }

void SceneLoaded::OnEnable() {
    engine::Handle<SceneLoaded> self(this);
    loadLink = GetWorld().SceneLoaded().Connect([self](engine::Scene&, engine::LoadSceneMode mode) {
        // Loads in any other mode are ignored.
        if (mode != engine::LoadSceneMode::Additive) return;
        if (SceneLoaded* raiser = self.Get()) raiser->onHappened.Invoke();
    });
}

void SceneLoaded::OnDisable() { loadLink.Dispose(); }

} // namespace game
