#include "engine/anim/ProceduralPose.h"

#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ProceduralPose)

void ProceduralPose::Start() {
    // The animator usually sits on this object; a pose component on the model itself finds it above.
    animator = GetGameObject().GetComponentInParent<Animator>(true);
    if (!animator)
        Log::Warning("ProceduralPose on \"" + GetGameObject().GetName() +
                     "\": no Animator on this object or above it; add one or remove this component");
    if (!target)
        Log::Warning("ProceduralPose on \"" + GetGameObject().GetName() +
                     "\": no \"target\" transform; set it to the model to move");
    CaptureRest();
}

void ProceduralPose::CaptureRest() {
    Transform* t = target.Get();
    if (!t) return;
    restPosition = t->LocalPosition();
    restRotation = t->LocalRotation();
    captured = true;
}

void ProceduralPose::LateUpdate() {
    Transform* t = target.Get();
    Animator* a = animator.Get();
    if (!t || !a || !captured) return;
    const AnimPose pose = a->GetPose();
    const glm::vec3 offset(0.0f, pose.Bob() * strength, -pose.Recoil() * strength);
    const glm::quat turn = EulerToQuat(glm::vec3(pose.Fall(), 0.0f, pose.Lean()) * strength);
    t->SetLocalPositionAndRotation(restPosition + offset, restRotation * turn);
}

void ProceduralPose::OnDisable() {
    // Leave the model at rest, so a pooled soldier does not come back mid-fall.
    if (Transform* t = target.Get(); t && captured)
        t->SetLocalPositionAndRotation(restPosition, restRotation);
}

} // namespace engine
