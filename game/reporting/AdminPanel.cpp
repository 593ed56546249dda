/*
 * Ties a button to the stored switch of the frame counter. The click is connected while the panel
 * is enabled; it writes the switch to the preferences, then asks the scene's FPSContainer to show
 * the counter.
 */
#include "game/reporting/AdminPanel.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdminPanel)

void AdminPanel::OnEnable() {
    engine::Button* button = activateFPS.Get();
    if (!button) {
        engine::Log::Error("AdminPanel \"" + GetTransform().Path() +
                               "\": activateFPS names no button, so the frame counter cannot be switched on",
                           this);
        return;
    }
    fpsClick = button->OnClick().Connect([this] { ActivateFPS(); });
}

void AdminPanel::OnDisable() {
    // The connected lambda holds this panel's pointer, so it must not outlast the enable; the next
    // OnEnable connects anew.
    fpsClick.Dispose();
}

void AdminPanel::ActivateFPS() {
    // A different fpsKey only brings a warning: the value 1 goes to FPSCounterKey whatever fpsKey
    // holds.
    if (fpsKey != FPSContainer::FPSCounterKey)
        // The container reads its own key at every scene start; another key would switch the counter
        // on for this scene only.
        engine::Log::Warning("AdminPanel \"" + GetTransform().Path() + "\": fpsKey is \"" + fpsKey +
                                 "\", which the frame counter does not read; the switch is stored under \"" +
                                 std::string(FPSContainer::FPSCounterKey) + "\"",
                             this);
    // Stored before the container is looked up, so the switch is kept even when this scene has
    // none.
    engine::Prefs::SetInt(FPSContainer::FPSCounterKey, 1);
    if (FPSContainer* container = FPSContainer::Instance())
        container->ActivateFPS();
    else
        engine::Log::Error("AdminPanel \"" + GetTransform().Path() +
                               "\": no FPSContainer in the scene; the switch is stored and shows from the next "
                               "scene with one",
                           this);
}

} // namespace game
