/*
 * Shows one model of an era at a time by switching them all off before switching one on.
 */
#include "game/core/YearModels.h"

#include <algorithm>

namespace game {

void YearModels::ActivateModel(int value) {
    DisableModels();
    // An empty list would give std::clamp an upper bound of -1, below its lower one, which is
    // undefined.
    if (models.empty()) return;
    // With three models, value 5 picks index 2 and value -1 picks index 0.
    const int index = std::clamp(value, 0, static_cast<int>(models.size()) - 1);
    if (engine::GameObject* model = models[static_cast<size_t>(index)].Get()) model->SetActive(true);
}

void YearModels::DisableModels() {
    for (const auto& model : models)
        if (engine::GameObject* go = model.Get()) go->SetActive(false);
}

} // namespace game
