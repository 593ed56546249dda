/*
 * Returns the asset the current world already keeps for the type; otherwise scans the world's
 * asset source, keeps the first match there and logs an error on none or several.
 */
#include "engine/core/SingletonAsset.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine::detail {

DataAsset* FindSingletonAsset(const std::type_info& type, const std::string& typeName,
                              bool (*isOfType)(const DataAsset& asset)) {
    World* world = World::Current();
    if (!world) return nullptr;
    if (DataAsset* kept = world->KeptAsset(type)) return kept;

    DataAsset* first = nullptr;
    int count = 0;
    if (AssetSource* source = world->GetAssetSource())
        for (DataAsset* asset : source->AllAssets())
            if (isOfType(*asset) && count++ == 0) first = asset;
    // A world without an asset source ends here too. Nothing is kept, so the next call scans
    // again.
    if (!first) {
        Log::Error("Something is wrong. Can't find the object - " + typeName +
                   ". Make sure it's on the Resources folder.");
        return nullptr;
    }
    if (count > 1) Log::Error("You have more than 1 object of type - " + typeName + ". Choosing first.");
    world->KeepAsset(type, *first);
    return first;
}

} // namespace engine::detail
