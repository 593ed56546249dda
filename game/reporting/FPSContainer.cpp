/*
 * Switches the frame counter on from the stored preference and publishes its state while this
 * component is enabled. The counter is reached through root, and each use copes with root naming
 * no object.
 */
#include "game/reporting/FPSContainer.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/reporting/FPSDisplay.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FPSContainer)

void FPSContainer::OnEnable() {
    if (!root.Get())
        engine::Log::Error("FPSContainer \"" + GetTransform().Path() +
                               "\": root names no object, so the frame counter can never show",
                           this);
    // A missing key reads as 0, and a stored value other than 1 leaves the counter as it is.
    if (engine::Prefs::GetInt(FPSCounterKey, 0) == 1) ActivateFPS();
    // Published first, so a live counter's own values (published when it is enabled) win the merge.
    published = engine::StateRegistry::Publish("FPSDisplay", [this](engine::StateWriter& w) {
        // Looked up at each write, so a counter that is gone reports 0, 0 and not visible.
        const engine::GameObject* counter = root.Get();
        const FPSDisplay* display = counter ? counter->GetComponentInChildren<FPSDisplay>(true) : nullptr;
        w.Float("fps", display ? display->Fps() : 0.0f);
        w.Float("frameMS", display ? display->FrameMS() : 0.0f);
        w.Bool("visible", IsShown());
    });
}

// The published writer captures this, so it is withdrawn here.
void FPSContainer::OnDisable() {
    published.Reset();
}

// Does not touch the stored switch.
void FPSContainer::ActivateFPS() {
    if (engine::GameObject* counter = root.Get()) counter->SetActive(true);
}

// An inactive parent also makes this false, even if root itself is switched on.
bool FPSContainer::IsShown() const {
    const engine::GameObject* counter = root.Get();
    return counter && counter->ActiveInHierarchy();
}

} // namespace game
