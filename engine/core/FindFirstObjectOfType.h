#pragma once
// Finding components by type in the loaded scenes, for code that needs only that (a scene singleton,
// a manager looking for another) and not the rest of World.h. Objects that are off are skipped unless
// asked for, and so are objects and components being destroyed; the objects of a scene being loaded
// count from the moment it is built, before their own Awake.
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"

namespace engine {

class World;

namespace detail {

/// Called for each component found; returns true to stop the walk.
using ComponentVisitor = bool (*)(Component& component, void* context);
/// Visits the components of the world's loaded scenes (null: the current world's; none without one),
/// scene by scene, each tree depth-first, an object's own components before its children's.
void VisitComponents(const World* world, bool includeInactive, ComponentVisitor visit, void* context);

template <class T> bool TakeFirst(Component& component, void* context) {
    T* found = ComponentCast<T>(&component);
    if (found) *static_cast<T**>(context) = found;
    return found != nullptr;
}

template <class T> T* FindFirst(const World* world, bool includeInactive) {
    T* found = nullptr;
    VisitComponents(world, includeInactive, &TakeFirst<T>, &found);
    return found;
}

/// Whether lookups have stopped finding the component: it or its object is being destroyed.
[[nodiscard]] bool IsDoomed(const Component& component);

} // namespace detail

/// The current world's first T on an object active in the hierarchy (any object with includeInactive).
template <class T> [[nodiscard]] T* FindFirstObjectOfType(bool includeInactive = false) {
    return detail::FindFirst<T>(nullptr, includeInactive);
}

} // namespace engine
