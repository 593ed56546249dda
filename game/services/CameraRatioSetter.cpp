/*
 * Copies a shared float into a camera's aspect once, in Awake, so a later change to the variable
 * does not reach the camera. If either reference is empty, it logs a warning and leaves the camera
 * untouched.
 */
#include "game/services/CameraRatioSetter.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/services/FloatVariable.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraAspectSetter)

void CameraAspectSetter::Awake() {
    engine::Camera* target = camera.Get();
    if (!target) {
        engine::Log::Warning("CameraAspectSetter on \"" + GetTransform().Path() + "\": camera is empty",
                             this);
        return;
    }
    if (!aspect) {
        engine::Log::Warning("CameraAspectSetter on \"" + GetTransform().Path() +
                                 "\": aspect names no FloatVariable; the camera keeps its own aspect",
                             this);
        return;
    }
    // The value is passed on unchecked, so 0 arrives as 0.
    target->aspect = aspect->value;
}

} // namespace game
