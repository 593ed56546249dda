/*
 * Counts contacts against a list of parts. Each ObstacleHit call spawns the effect, hides the part
 * at partIndex and advances the index; once the index reaches the list's size, the collider and
 * the object are switched off.
 */
#include "game/track/Obstacle.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/services/PoolManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Obstacle)

namespace {
constexpr float TrapFxHeight = 1.5f;
} // namespace

void Obstacle::OnTriggerEnter(engine::Collider& other) {
    // The hit itself is the squad's to handle; this only marks that the trap saw it.
    if (other.GetGameObject().CompareTag("Player")) engine::Log::Info("Test", &GetGameObject());
}

void Obstacle::ObstacleHit() {
    PoolManager::SpawnEffect(PoolName::TrapFX,
                             GetTransform().Position() + glm::vec3(0.0f, TrapFxHeight, 0.0f));
    const int count = static_cast<int>(trapParts.size());
    if (count == 0)
        engine::Log::Warning("Obstacle '" + GetGameObject().GetName() +
                                 "': trapParts is empty, so the first contact removes the whole trap; list "
                                 "its parts in the order they are lost.",
                             &GetGameObject());
    // A handle that resolves to nothing hides no part, but the contact still counts.
    if (partIndex < count)
        if (engine::GameObject* part = trapParts[static_cast<size_t>(partIndex)].Get())
            part->SetActive(false);
    ++partIndex;
    // With three parts, the first two hits leave partIndex at 1 and 2 and return here; the third
    // makes it 3 and removes the trap.
    if (partIndex < count) return;
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    GetGameObject().SetActive(false);
}

} // namespace game
