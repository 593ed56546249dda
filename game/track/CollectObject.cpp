/*
 * Shows one of several looks and carries the object from its stack to a minigame slot. The trip is
 * a chain in which the end of each tween starts the next step: MoveToBandObject, LandOnBand,
 * ArriveAtMinigame. All steps share tripTween, so killing that one handle stops the trip wherever
 * it is. The travelling flag goes up at the start and has to be cleared at every way out,
 * including the early returns.
 */
#include "game/track/CollectObject.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/minigames/BandManager.h"
#include "game/minigames/BandTrip.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MinigameManager.h"
#include "game/services/PoolManager.h"

#include <algorithm>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(CollectObject)

void CollectObject::SetEvolve(int value) {
    if (models.empty()) {
        modelIndex = 0;
        // Reported once per object, since every further level-up would come through here again.
        if (!reportedNoModels) {
            reportedNoModels = true;
            engine::Log::Error("CollectObject \"" + GetTransform().Path() +
                                   "\": models is empty; list one look per evolve level, or the object "
                                   "shows nothing",
                               this);
        }
        return;
    }
    // With three looks, 5 becomes 2 and -1 becomes 0, which is why Evolve can ask for one past the
    // last.
    modelIndex = std::clamp(value, 0, static_cast<int>(models.size()) - 1);
    // All looks are hidden, not just the previous one, so it doesn't matter which were active
    // before.
    for (const auto& model : models)
        if (engine::GameObject* go = model.Get()) go->SetActive(false);
    if (engine::GameObject* shown = models[static_cast<size_t>(modelIndex)].Get()) shown->SetActive(true);
}

void CollectObject::MoveInStack(const glm::vec3& localPosition, float seconds) {
    stackTween.Kill();
    stackTween = engine::Tween::LocalMove(GetTransform(), localPosition, seconds);
}

void CollectObject::MoveToBandObject(int index) {
    // A stack move left running would pull the object back to its stack place during the jump.
    stackTween.Kill();
    tripTween.Kill();
    travelling = true;
    if (!BandManager::Instance()) {
        GetTransform().SetParent(nullptr, true);
        engine::Log::Warning("CollectObject \"" + GetGameObject().GetName() +
                                 "\": no BandManager in the scene to carry it; it goes straight into the "
                                 "minigame area. Place the band in the level.",
                             this);
        ArriveAtMinigame();
        return;
    }
    // The callback holds a handle instead of this, so a trip that ends after the object is gone
    // finds null and does nothing.
    const engine::Handle<CollectObject> self(*this);
    tripTween = BandTrip::JumpOnto(GetTransform(), index, [self] {
        if (CollectObject* o = self.Get()) o->LandOnBand();
    });
}

void CollectObject::LandOnBand() {
    const BandManager* band = BandManager::Instance();
    // The start checked only for a band; whether it has a minigame position matters from here on.
    if (!band || !band->GetMinigamePos()) {
        engine::Log::Warning("CollectObject \"" + GetGameObject().GetName() +
                                 "\": no minigame area to ride the band to; it stays where it landed.",
                             this);
        travelling = false;
        return;
    }
    const engine::Handle<CollectObject> self(*this);
    tripTween = BandTrip::RideIntoArea(GetTransform(), [self] {
        if (CollectObject* o = self.Get()) o->ArriveAtMinigame();
    });
}

void CollectObject::ArriveAtMinigame() {
    engine::Transform& t = GetTransform();
    // Plays before the slot is looked up, so it shows even when there is none.
    PoolManager::SpawnEffect(PoolName::GateEnterFX, t.Position());
    MinigameManager* manager = MinigameManager::Instance();
    MiniGameArea* area = manager ? manager->GetCurrentMinigame() : nullptr;
    engine::Transform* slot = area ? area->GetSlot() : nullptr;
    if (!slot) {
        // The manager and the area report what is missing; the object waits where it is.
        travelling = false;
        return;
    }
    // Parented first, keeping its place in the world, so that the move to local zero below glides
    // to the slot's origin.
    t.SetParent(slot, true);
    const engine::Handle<CollectObject> self(*this);
    tripTween = engine::Tween::LocalMove(t, glm::vec3(0.0f), SlotSeconds).OnComplete([self] {
        if (CollectObject* o = self.Get()) o->travelling = false;
    });
}

void CollectObject::OnDisable() {
    // Back in the pool: a trip or a stack move under way must not go on moving it.
    stackTween.Kill();
    tripTween.Kill();
    // A killed trip never reaches the step that would clear the flag.
    travelling = false;
}

} // namespace game
