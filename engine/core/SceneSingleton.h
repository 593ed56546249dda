#pragma once
// SceneSingleton<T>: base of per-scene manager components, reached through T::Instance().
// Instance() returns the cached T while it lives and is not being destroyed; otherwise it looks for the
// first T on an active object of the loaded scenes and caches that (or nothing). Silent when none is
// found; no duplicate check: the first found wins. After a scene reload the next call finds the new
// scene's T. While a scene loads, its T is found from any Awake or OnEnable of it, wherever it sits.
#include "engine/core/FindFirstObjectOfType.h"
#include "engine/core/Handle.h"

namespace engine {

template <class T> class SceneSingleton : public Component {
public:
    [[nodiscard]] static T* Instance() {
        if (T* alive = cached.Get())
            if (!detail::IsDoomed(*alive)) return alive;
        T* found = FindFirstObjectOfType<T>();
        cached = found;
        return found;
    }

private:
    static inline Handle<T> cached;
};

} // namespace engine
