/*
 * Switches every model off, then turns on the single one picked by the clamped era index.
 */
#include "game/finish/YearHandler.h"

#include "engine/content/Content.h"
#include "game/finish/EraIndex.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(YearHandler)

void YearHandler::OnEnable() {
    for (const auto& model : yearModels)
        if (engine::GameObject* go = model.Get()) go->SetActive(false);
    // With no models last would be -1, and std::clamp is undefined when its upper bound is below
    // the lower.
    if (yearModels.empty()) return;
    const int last = static_cast<int>(yearModels.size()) - 1;
    // With three models era 5 picks index 2, and a negative era picks index 0.
    if (engine::GameObject* go = yearModels[static_cast<size_t>(std::clamp(EraIndex(*this), 0, last))].Get())
        go->SetActive(true);
}

} // namespace game
