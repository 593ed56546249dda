/*
 * Each frame the LateUpdate hook runs Apply, which picks the winning virtual camera, notes a
 * change of winner and writes the resulting pose to the main camera. A change either cuts or
 * starts a blend, and the blend state then carries over from frame to frame. Since the result goes
 * into the camera itself, the camera also serves as the record of what was last shown.
 */
#include "engine/render/CameraDirector.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/VirtualCamera.h"

#include <glm/common.hpp>

namespace engine {

namespace {
constexpr int DirectorOrder = 100;
} // namespace

CameraDirector::CameraDirector(World& w) : world(w) {
    hook =
        world.AddFrameHook(FramePhase::LateUpdate, DirectorOrder, [this] { Apply(world.Clock().deltaTime); });
}

// The hook's lambda captures this, so it must not outlive the director.
CameraDirector::~CameraDirector() {
    world.RemoveFrameHook(hook);
}

float CameraDirector::BlendProgress() const {
    return blending && blendDuration > 0.0f ? glm::clamp(blendElapsed / blendDuration, 0.0f, 1.0f) : 1.0f;
}

VirtualCamera* CameraDirector::PickLive() const {
    const RenderRegistry* registry = world.FindService<RenderRegistry>();
    if (!registry) return nullptr;
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : registry->virtualCameras.Items()) {
        if (v->GetGameObject().IsDestroying()) continue;
        // Highest priority wins; on a tie, the larger enableSequence. With (priority 10, sequence
        // 3) and (10, 7), the second is picked.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->enableSequence > best->enableSequence))
            best = v;
    }
    return best;
}

void CameraDirector::Apply(float deltaTime) {
    Camera* camera = Camera::Main(world);
    VirtualCamera* next = PickLive();
    // Leaves live and any running blend as they were, so a later call resumes from them.
    if (!camera || !next) return;
    Transform& ct = camera->GetTransform();

    if (next != live.Get()) {
        const bool hadLive = static_cast<bool>(live);
        if (hadLive && next->blendTime > 0.0f) {
            // A blend interrupted midway starts again from what is on screen; otherwise it follows the
            // outgoing camera, which may itself still be moving.
            fromIsLive = !blending;
            // Order matters: from needs the old live, and fromIsLive above needs blending before
            // it is set.
            from = live;
            fromSnapshot = {ct.Position(), ct.Rotation(), camera->fieldOfView};
            blending = true;
            blendElapsed = 0.0f;
            blendDuration = next->blendTime;
        } else {
            blending = false;
        }
        live = next;
    }

    CameraPose target = next->State();
    if (target.fieldOfView <= 0.0f) target.fieldOfView = camera->fieldOfView;
    if (blending) {
        blendElapsed += deltaTime;
        const float t = glm::clamp(blendElapsed / blendDuration, 0.0f, 1.0f);
        // Smoothstep, slow at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.156.
        const float eased = t * t * (3.0f - 2.0f * t);
        CameraPose start = fromSnapshot;
        if (fromIsLive)
            if (VirtualCamera* source = from.Get()) {
                start = source->State();
                if (start.fieldOfView <= 0.0f) start.fieldOfView = fromSnapshot.fieldOfView;
            }
        target.position = glm::mix(start.position, target.position, eased);
        target.rotation = glm::slerp(start.rotation, target.rotation, eased);
        target.fieldOfView = glm::mix(start.fieldOfView, target.fieldOfView, eased);
        // Cleared after mixing, so the last blended frame lands on the target itself.
        if (t >= 1.0f) blending = false;
    }
    ct.SetPositionAndRotation(target.position, target.rotation);
    camera->fieldOfView = target.fieldOfView;
}

} // namespace engine
