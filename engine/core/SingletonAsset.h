#pragma once
// SingletonAsset<T>: base of data assets of which the game uses one, reached through T::Instance().
// The first call loads every asset of type T from content and keeps the first for the world's
// lifetime (the app run); scene loads never reset it. Two or more, or none, are reported.
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <typeindex>

namespace engine {

template <class T> class SingletonAsset : public DataAsset {
public:
    [[nodiscard]] static T* Instance() {
        World* world = World::Current();
        if (!world) return nullptr;
        auto& cache = world->SingletonAssetCache();
        const std::type_index key(typeid(T));
        if (auto it = cache.find(key); it != cache.end()) return static_cast<T*>(it->second);

        std::vector<T*> all = world->LoadAllAssets<T>();
        if (all.empty()) {
            Log::Error("Something is wrong. Can't find the object - " + FullTypeName<T>() +
                       ". Make sure it's on the Resources folder.");
            return nullptr;
        }
        if (all.size() > 1)
            Log::Error("You have more than 1 object of type - " + FullTypeName<T>() + ". Choosing first.");
        cache[key] = all.front();
        return all.front();
    }
};

} // namespace engine
