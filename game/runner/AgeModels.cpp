#include "game/runner/AgeModels.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

void AgeModels::DisableAllModels() const {
    for (const auto& model : models)
        if (engine::GameObject* go = model.Get()) go->SetActive(false);
}

void AgeModels::ModelActivate(int evolveIndex) const {
    DisableAllModels();
    if (engine::GameObject* go = GetActiveModel(evolveIndex)) go->SetActive(true);
}

int AgeModels::ClampIndex(int evolveIndex) const {
    if (models.empty()) return 0;
    return std::clamp(evolveIndex, 0, static_cast<int>(models.size()) - 1);
}

engine::GameObject* AgeModels::GetActiveModel(int evolveIndex) const {
    if (models.empty()) return nullptr;
    return models[static_cast<size_t>(ClampIndex(evolveIndex))].Get();
}

engine::Transform* AgeModels::GetActiveModelTransform(int evolveIndex) const {
    engine::GameObject* go = GetActiveModel(evolveIndex);
    return go ? &go->GetTransform() : nullptr;
}

} // namespace game
