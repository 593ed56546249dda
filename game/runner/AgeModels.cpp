#include "game/runner/AgeModels.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/core/YearManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {

namespace {

// Every bullet and soldier asks for its era's models each time it leaves its pool: content missing an
// era would repeat the same line thousands of times a minute. One line per look, kind and era for the
// world's life (the run) says all there is to fix.
class MissingEraWarnings final : public engine::WorldService {
public:
    explicit MissingEraWarnings(engine::World&) {}

    /// True the first time this look of this kind lacks this era.
    bool First(std::string_view kind, std::string_view name, int era) {
        for (const Warned& w : warned)
            if (w.era == era && w.kind == kind && w.name == name) return false;
        warned.push_back({std::string(kind), std::string(name), era});
        return true;
    }

private:
    struct Warned {
        std::string kind;
        std::string name;
        int era;
    };
    std::vector<Warned> warned;
};

} // namespace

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

const AgeModels* CurrentEraModels(std::span<const AgeModels> eras, const engine::Component& owner,
                                  std::string_view kind) {
    if (eras.empty()) return nullptr;
    YearManager* years = YearManager::Instance();
    const int era = years ? years->GetYear() : 0;
    const int last = static_cast<int>(eras.size()) - 1;
    if (era > last) {
        const std::string_view name = owner.GetGameObject().GetName();
        if (owner.GetWorld().Service<MissingEraWarnings>().First(kind, name, era))
            engine::Log::Warning(std::string(kind) + " '" + std::string(name) + "': no models for era " +
                                     std::to_string(era) + "; add an AgeModels entry for it (showing era " +
                                     std::to_string(last) + ").",
                                 &owner);
        return &eras[static_cast<size_t>(last)];
    }
    return &eras[static_cast<size_t>(std::max(era, 0))];
}

void DisableAllEras(std::span<const AgeModels> eras) {
    for (const AgeModels& age : eras)
        age.DisableAllModels();
}

} // namespace game
