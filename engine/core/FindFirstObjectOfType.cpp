/*
 * Walks the object trees of the loaded scenes for the typed lookups in the header. The type test
 * arrives as a function pointer with an untyped context, so one compiled walk serves every type. A
 * visitor that returns true ends the walk through all levels and scenes.
 */
#include "engine/core/FindFirstObjectOfType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine::detail {

namespace {

// A doomed object hides only its own subtree, not its siblings'.
bool Visit(const GameObject& go, bool includeInactive, ComponentVisitor visit, void* context) {
    // An object is active in the hierarchy only when its parent is, so stopping here misses no
    // active descendant.
    if (go.IsDestroying() || (!includeInactive && !go.ActiveInHierarchy())) return false;
    for (size_t i = 0; i < go.ComponentCount(); ++i) {
        Component& component = go.ComponentAt(i);
        if (!component.IsDestroying() && visit(component, context)) return true;
    }
    for (Transform* child : go.GetTransform().Children())
        if (Visit(child->GetGameObject(), includeInactive, visit, context)) return true;
    return false;
}

} // namespace

void VisitComponents(const World* world, bool includeInactive, ComponentVisitor visit, void* context) {
    if (!world) world = World::Current();
    if (!world) return;
    for (const Scene* scene : world->LoadedScenes())
        for (const GameObject* root : scene->RootObjects())
            if (Visit(*root, includeInactive, visit, context)) return;
}

// The component must already be attached, since its object is dereferenced.
bool IsDoomed(const Component& component) {
    return component.IsDestroying() || component.GetGameObject().IsDestroying();
}

} // namespace engine::detail
