/*
 * Builds the station's stack out of pooled collect objects and later grows it from below. Start
 * fills it upward, giving object i the height i times the spacing. OnLevelUp takes one object at
 * height 0, puts it at index 0 and sends the others to the height of their new index. Both go
 * through Take, which parents the object to the base and gives it the look derived from the
 * station's evolve slider.
 */
#include "game/track/CountHit.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConfig.h"
#include "game/services/PoolManager.h"
#include "game/track/CollectObject.h"
#include "game/track/CountEvolveManager.h"
#include "game/track/EvolveHit.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

ENGINE_REGISTER_COMPONENT(CountHit)

float CountHit::Spacing() {
    const GameConfig* config = GameConfig::Instance();
    return config ? config->CollectItemSpacing : 0.5f;
}

int CountHit::CurrentLook() const {
    // Evolve level 1 gives look 0 and level 3 gives look 2. Without a station or an evolve slider
    // the stack falls back to look 0.
    const CountEvolveManager* station = countEvolveManager.Get();
    const EvolveHit* evolve = station ? station->evolveHit.Get() : nullptr;
    return evolve ? evolve->level - 1 : 0;
}

void CountHit::Start() {
    CollectHit::Start();
    if (!spawnPoint)
        engine::Log::Error("CountHit \"" + GetTransform().Path() +
                               "\": spawnPoint is not set; name the stack's base. The stack stands on the "
                               "slider itself",
                           this);
    if (!countEvolveManager)
        engine::Log::Error("CountHit \"" + GetTransform().Path() +
                               "\": countEvolveManager is not set; name the station, or the stack never "
                               "evolves and never leaves",
                           this);
    // A negative level is clamped before the cast, since it would turn into a huge unsigned size.
    // The extra 8 leaves room for some level-ups without reallocation.
    spawnedBullets.reserve(static_cast<size_t>(level > 0 ? level : 0) + 8);
    const float spacing = Spacing();
    for (int i = 0; i < level; ++i)
        if (CollectObject* object = Take(spacing * static_cast<float>(i)))
            spawnedBullets.emplace_back(*object);
}

CollectObject* CountHit::Take(float localHeight) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool) {
        engine::Log::Error("CountHit \"" + GetTransform().Path() +
                               "\": no PoolManager in the scene; the stack stays empty",
                           this);
        return nullptr;
    }
    engine::Transform& base = spawnPoint ? *spawnPoint.Get() : GetTransform();
    engine::GameObject* go = pool->GetFromPool(PoolName::CollectObject, base.Position(), 0);
    if (!go) return nullptr;
    CollectObject* object = go->GetComponent<CollectObject>();
    if (!object) {
        engine::Log::Error("CountHit \"" + GetTransform().Path() +
                               "\": the template of the pool \"CollectObject\" has no CollectObject; add one "
                               "to its root",
                           this);
        // The object has already been handed out, so it is switched off rather than left standing
        // at the base.
        go->SetActive(false);
        return nullptr;
    }
    object->SetEvolve(CurrentLook());
    engine::Transform& t = go->GetTransform();
    // Parented before the local pose is set, because that pose is meant relative to the base.
    t.SetParent(&base, true);
    t.SetLocalPositionAndRotation(glm::vec3(0.0f, localHeight, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return object;
}

void CountHit::OnLevelUp() {
    CollectObject* added = Take(0.0f);
    if (!added) return;
    // Inserting at the front moves the old bottom object to index 1, so with a spacing of 0.5 its
    // new height is 0.5.
    spawnedBullets.insert(spawnedBullets.begin(), engine::Handle<CollectObject>(*added));
    const float spacing = Spacing();
    for (size_t i = 1; i < spawnedBullets.size(); ++i)
        if (CollectObject* object = spawnedBullets[i].Get())
            object->MoveInStack(glm::vec3(0.0f, spacing * static_cast<float>(i), 0.0f), StackRiseSeconds);
}

} // namespace game
