#pragma once
// AgeModels: one era's looks of a bullet or a soldier, one scene object per evolve level, of which
// exactly one is shown. A component that changes look with the era holds a list of these indexed by
// the era index (YearManager::GetYear()), with an entry for every era the game can reach.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <boost/describe/class.hpp>

#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace game {

struct AgeModels {
    /// The models by evolve level (paths inside the owner's template).
    std::vector<engine::Handle<engine::GameObject>> models;

    /// Deactivates every model.
    void DisableAllModels() const;
    /// Deactivates every model, then activates the one at clamp(evolveIndex, 0, count - 1). Nothing
    /// is shown when the list is empty.
    void ModelActivate(int evolveIndex) const;
    /// The model at clamp(evolveIndex, 0, count - 1); null when the list is empty or it is gone.
    [[nodiscard]] engine::GameObject* GetActiveModel(int evolveIndex) const;
    /// GetActiveModel's transform; null when there is none.
    [[nodiscard]] engine::Transform* GetActiveModelTransform(int evolveIndex) const;
    /// clamp(evolveIndex, 0, count - 1); 0 for an empty list.
    [[nodiscard]] int ClampIndex(int evolveIndex) const;
};
BOOST_DESCRIBE_STRUCT(AgeModels, (), (models))

/// The entry of `eras` for the current era (YearManager::GetYear(); era 0 without one). Content that
/// lacks a later era shows the last entry it has, with a warning naming `owner` (a `kind`: "Bullet"),
/// given once per object name, kind and era for the life of the world.
/// Null for an empty list.
[[nodiscard]] const AgeModels* CurrentEraModels(std::span<const AgeModels> eras,
                                                const engine::Component& owner, std::string_view kind);
/// Deactivates every model of every era.
void DisableAllEras(std::span<const AgeModels> eras);

} // namespace game
