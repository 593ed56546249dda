/*
 * Switches every model off before turning a leading run back on, so the result does not depend on
 * which ones the scene left active.
 */
#include "game/finish/FinishYearHandler.h"

#include "engine/content/Content.h"
#include "game/finish/EraIndex.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(FinishYearHandler)

void FinishYearHandler::OnEnable() {
    for (const auto& model : yearModels)
        if (engine::GameObject* go = model.Get()) go->SetActive(false);
    // Era 2 with five models gives min(2 + 1, 5) = 3; a negative index counts as 0, and an empty
    // list gives 0.
    const size_t shown = std::min(static_cast<size_t>(std::max(EraIndex(*this), 0)) + 1, yearModels.size());
    for (size_t i = 0; i < shown; ++i)
        if (engine::GameObject* go = yearModels[i].Get()) go->SetActive(true);
}

} // namespace game
