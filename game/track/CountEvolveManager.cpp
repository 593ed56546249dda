/*
 * Joins a station's two sliders to its stack of objects. On enabling it hands both sliders their
 * start levels; later OnEvolveLevelUp passes a new look to the stack, and the collector's arrival
 * runs SendToBand. The stack itself is the count slider's spawnedBullets list, which this code
 * reads and finally empties. Count gathers totals over the stations of a world for the published
 * state.
 */
#include "game/track/CountEvolveManager.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/services/PoolManager.h"
#include "game/track/CollectObject.h"
#include "game/track/CountHit.h"
#include "game/track/EvolveHit.h"

#include <vector>

namespace game {

ENGINE_REGISTER_COMPONENT(CountEvolveManager)

void CountEvolveManager::OnEnable() {
    // The sliders may have been enabled before their station: they take their levels from it here
    // and lay out their bars again.
    if (CountHit* count = countHit.Get()) {
        // The level goes in before the call below, which lays the bar out for it.
        count->level = countValue;
        count->SliderConfiguration();
    } else {
        engine::Log::Error("CountEvolveManager \"" + GetTransform().Path() +
                               "\": countHit is not set; name the station's count slider",
                           this);
    }
    if (EvolveHit* evolve = evolveHit.Get()) {
        evolve->level = evolveValue;
        evolve->SliderConfiguration();
    } else {
        engine::Log::Error("CountEvolveManager \"" + GetTransform().Path() +
                               "\": evolveHit is not set; name the station's evolve slider",
                           this);
    }
    // The callback captures this, so the publication is kept in a member and dropped in OnDisable.
    published = engine::StateRegistry::Publish("CountEvolveManager", [this](engine::StateWriter& w) {
        // Every station publishes the same totals, so the merged object reads the same however many
        // stations the level holds.
        const Totals totals = Count(*this);
        w.Int("stations", totals.stations);
        w.Int("stacked", totals.stacked);
        w.Int("evolveLevel", totals.evolveLevel);
    });
}

void CountEvolveManager::OnDisable() {
    published.Reset();
}

CountEvolveManager::Totals CountEvolveManager::Count(const engine::Component& anyStation) {
    std::vector<CountEvolveManager*> stations;
    // The component passed in serves only to reach its world; the result is the same for any other
    // in that world.
    anyStation.GetWorld().FindObjectsOfType<CountEvolveManager>(stations);
    Totals totals;
    for (const CountEvolveManager* station : stations) {
        ++totals.stations;
        // A station without a slider still counts as a station and adds nothing to that slider's
        // sum. Evolve levels 2 and 3 at two stations give 5.
        if (const CountHit* count = station->countHit.Get())
            totals.stacked += static_cast<int>(count->spawnedBullets.size());
        if (const EvolveHit* evolve = station->evolveHit.Get()) totals.evolveLevel += evolve->level;
    }
    return totals;
}

void CountEvolveManager::OnEvolveLevelUp(bool particle) {
    // Once the stack has left, the list is empty and a level-up no longer reaches the objects on
    // their way.
    if (CountHit* count = countHit.Get())
        for (const auto& handle : count->spawnedBullets)
            if (CollectObject* object = handle.Get()) object->Evolve();
    if (particle) {
        // Without a point set, the effect shows at the station itself.
        const engine::Transform* point = EvolveFXPoint.Get();
        PoolManager::SpawnEffect(PoolName::BulletEvolveFX,
                                 point ? point->Position() : GetTransform().Position());
    }
}

void CountEvolveManager::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().CompareTag("Collector")) SendToBand();
}

void CountEvolveManager::SendToBand() {
    // Nothing in this class clears the flag, so a station sends its stack once, even if it is
    // enabled again.
    if (reached) return;
    reached = true;
    if (engine::Collider* own = GetComponent<engine::Collider>()) own->SetEnabled(false);
    if (CountHit* count = countHit.Get()) {
        // The list position sets the delay: the first object jumps at once, the third 0.2 s later.
        // An empty handle leaves a gap in the row, as the others keep their index.
        for (size_t i = 0; i < count->spawnedBullets.size(); ++i)
            if (CollectObject* object = count->spawnedBullets[i].Get())
                object->MoveToBandObject(static_cast<int>(i));
        // They belong to the minigame area from now on.
        count->spawnedBullets.clear();
    }
    sinkTween.Kill();
    // Relative to where the station stands: from y = 0 it ends at y = -10. Nothing deactivates it
    // afterwards, so the sinking alone doesn't take it out of the totals.
    sinkTween = engine::Tween::LocalMove(GetTransform(), glm::vec3(0.0f, -SinkDepth, 0.0f), SinkSeconds)
                    .SetRelative();
}

} // namespace game
