#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const {
    return gameObject->GetTransform();
}
World& Component::GetWorld() const {
    return gameObject->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && gameObject && gameObject->ActiveInHierarchy();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject->CompareTag(tag);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Not attached yet (content builds components before adding them): the flag is all there is.
    if (!gameObject || !gameObject->ActiveInHierarchy() || destroying) return;
    if (value)
        GetWorld().EnableComponent(*this);
    else
        GetWorld().DisableComponent(*this);
}

// The base versions mean "not overridden": the first call takes the component off that loop for good.
void Component::Update() {
    GetWorld().DropFromLoop(*this, World::UpdateLoop);
}
void Component::LateUpdate() {
    GetWorld().DropFromLoop(*this, World::LateUpdateLoop);
}
void Component::FixedUpdate() {
    GetWorld().DropFromLoop(*this, World::FixedUpdateLoop);
}

} // namespace engine
