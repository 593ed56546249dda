/*
 * Counts living and killed enemies by searching the world each time the state dump calls back, so
 * no running totals need to be kept in step with spawns and deaths.
 */
#include "game/enemies/EnemiesState.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/enemies/Enemy.h"

#include <vector>

namespace game {

ENGINE_REGISTER_COMPONENT(EnemiesState)

EnemiesState::Counts EnemiesState::Count() const {
    // The dead are gone from the scene's active objects 3 s after dying, so inactive ones count too.
    std::vector<Enemy*> enemies;
    GetWorld().FindObjectsOfType<Enemy>(enemies, true);
    Counts counts;
    for (const Enemy* enemy : enemies) {
        // Death is tested first, so a body still lying in the scene counts as killed. A living
        // enemy that is inactive or disabled counts as neither.
        if (enemy->IsDead())
            ++counts.killed;
        else if (enemy->IsEnabled() && enemy->GetGameObject().ActiveInHierarchy())
            ++counts.alive;
    }
    return counts;
}

void EnemiesState::OnEnable() {
    // The callback uses this, so the publication is dropped in OnDisable.
    published = engine::StateRegistry::Publish("Enemies", [this](engine::StateWriter& w) {
        const Counts counts = Count();
        w.Int("alive", counts.alive);
        w.Int("killed", counts.killed);
    });
}

void EnemiesState::OnDisable() {
    published.Reset();
}

} // namespace game
