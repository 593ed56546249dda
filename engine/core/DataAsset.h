#pragma once
// DataAsset: a named record loaded from content ({"type": "...", ...fields}). Assets live as long
// as the world (the app run); scene loads never touch them.
#include <string>
#include <vector>

namespace engine {

class DataAsset {
public:
    virtual ~DataAsset() = default;
    [[nodiscard]] const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

private:
    std::string name;
};

/// Where a world finds data assets: engine/content provides one, tests may provide their own.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    /// Every data asset of the content, loaded on first call, in a stable order (by file path).
    virtual const std::vector<DataAsset*>& AllAssets() = 0;
};

} // namespace engine
