/*
 * Gives arrivals a waiting place and passes the start of the area's minigame on to its board and
 * camera. The area keeps no progress of its own: the board holds the counts and the manager
 * decides when to call. A missing camera only costs the view, while a missing board stops the
 * start.
 */
#include "game/minigames/MiniGameArea.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/minigames/Plinko.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGameArea)

void MiniGameArea::OnEnable() {
    if (engine::GameObject* cam = miniGameCam.Get()) cam->SetActive(false);
}

void MiniGameArea::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& body = other.GetGameObject();
    if (body.CompareTag("Bullet")) body.SetActive(false);
}

engine::Transform* MiniGameArea::GetSlot() const {
    engine::Transform* first = nullptr;
    for (const engine::Handle<engine::Transform>& handle : slotPositions) {
        engine::Transform* slot = handle.Get();
        if (!slot) continue;
        // A slot is free while it has no children, so asking again returns the same slot until
        // something is parented to it. With slots A (taken), B (unresolved) and C (empty) the
        // answer is C; once C is taken too, it is A.
        if (slot->ChildCount() == 0) return slot;
        if (!first) first = slot;
    }
    // Every slot is taken: arrivals stack in the first one.
    if (!first)
        engine::Log::Error("MiniGameArea \"" + GetTransform().Path() +
                               "\": slotPositions names no slot; list the transforms where arrivals wait.",
                           this);
    return first;
}

void MiniGameArea::StartPlinko(int extraPlinkoObject) {
    Plinko* board = plinko.Get();
    if (!board) {
        engine::Log::Error(
            "MiniGameArea \"" + GetTransform().Path() +
                "\": plinko is not set; name the area's plinko board. The minigame cannot start.",
            this);
        return;
    }
    // The count goes in before activation, because activation sets the cup moving.
    board->SetPlinkoObject(extraPlinkoObject);
    board->PlinkoActivate();
}

void MiniGameArea::MiniGameCamActivate(bool state) {
    engine::GameObject* cam = miniGameCam.Get();
    if (!cam) {
        engine::Log::Warning("MiniGameArea \"" + GetTransform().Path() +
                                 "\": miniGameCam is not set; the camera stays on the squad. Name the area's "
                                 "virtual camera object.",
                             this);
        return;
    }
    cam->SetActive(state);
}

int MiniGameArea::GetCurrentBallCount() const {
    const Plinko* board = plinko.Get();
    // This is the board's own base count, without extras and unchanged by pouring; 0 without a
    // board.
    return board ? board->PlinkoObjectCount() : 0;
}

} // namespace game
