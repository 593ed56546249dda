#pragma once
// ProceduralPose: shows an Animator's pose on a model made of primitives, by offsetting a child
// transform from its rest pose: bob lifts it, recoil pushes it back, fall tips it forward, lean rolls it.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Animator;

class ProceduralPose final : public Component {
public:
    /// The transform to move, usually the model under the Animator's object. Nothing else should move
    /// it: its local pose at Start is the rest pose the offsets apply to, every LateUpdate.
    Handle<Transform> target;
    /// Scales every channel; 0 leaves the model at rest.
    float strength = 1.0f;
    BOOST_DESCRIBE_CLASS(ProceduralPose, (Component), (target, strength), (), ())

public:
    /// Takes the target's current local pose as its rest pose (after a model swap, say).
    void CaptureRest();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Handle<Animator> animator;
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool captured = false;
};

} // namespace engine
