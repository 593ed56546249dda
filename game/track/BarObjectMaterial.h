#pragma once
// BarObjectMaterial: one set of brick materials, as the tuning record lists them
// (GameConfig::BarObjectMaterials). Nothing in play reads the record's list; a bar takes its colours
// from its own brickMaterials.
#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Material;
}

namespace game {

struct BarObjectMaterial {
    /// Shared materials by name (content assets; not owned).
    std::vector<engine::Material*> materials;

    /// The material at `index` clamped to [0, count - 1]; null when the list is empty.
    [[nodiscard]] engine::Material* GetMaterial(int32_t index) const;
    /// How many materials the set holds. (The name is the one the tuning tools know.)
    [[nodiscard]] int32_t GetLenght() const { return static_cast<int32_t>(materials.size()); }
};
BOOST_DESCRIBE_STRUCT(BarObjectMaterial, (), (materials))

} // namespace game
