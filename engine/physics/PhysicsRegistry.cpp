// Content creates these types by name.
#include "engine/content/Content.h"
#include "engine/physics/Physics.h"

namespace engine {
ENGINE_REGISTER_COMPONENT(Rigidbody)
ENGINE_REGISTER_COMPONENT(BoxCollider)
ENGINE_REGISTER_COMPONENT(SphereCollider)
ENGINE_REGISTER_COMPONENT(CapsuleCollider)
ENGINE_REGISTER_COMPONENT(MeshCollider)
ENGINE_REGISTER_ASSET(PhysicsSettings)
} // namespace engine
