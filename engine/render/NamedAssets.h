#pragma once
// NamedAssets<T>: finds the world's data assets of type T by name (materials, meshes), and keeps
// assets made in code beside them. Lookups are cached; assets outlive every scene, so callers may
// keep the returned pointers for the world's lifetime.
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T> class NamedAssets final : public WorldService {
public:
    explicit NamedAssets(World& w) : world(w) {}

    /// Adds an asset made in code (tests, the app's defaults). Owned here; replaces a content asset of
    /// the same name for later lookups.
    T& Add(std::unique_ptr<T> asset) {
        T& ref = *asset;
        cache[ref.GetName()] = &ref;
        owned.push_back(std::move(asset));
        return ref;
    }

    /// The asset of that name, or null (logged once per name, with `user` naming who asked).
    [[nodiscard]] T* Find(std::string_view name, std::string_view user = {}) {
        if (name.empty()) return nullptr;
        const std::string key(name);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        T* found = nullptr;
        for (T* asset : world.LoadAllAssets<T>())
            if (asset->GetName() == name) {
                found = asset;
                break;
            }
        if (!found)
            Log::Error(std::string(user) + ": no " + FullTypeName<T>() + " asset named \"" + key +
                       "\"; add one to content or fix the name");
        cache.emplace(key, found);
        return found;
    }

private:
    World& world;
    std::unordered_map<std::string, T*> cache;
    std::vector<std::unique_ptr<T>> owned;
};

} // namespace engine
