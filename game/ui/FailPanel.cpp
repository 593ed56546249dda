/*
 * Chains a restart click to a fade and the fade's completion to SceneManager::RestartLevel. Awake
 * makes both connections, and the level is reloaded from OnFadeComplete alone.
 */
#include "game/ui/FailPanel.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/core/SceneManager.h"
#include "game/ui/TweenAnimation.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FailPanel)

void FailPanel::Awake() {
    if (engine::Button* button = restartButton.Get())
        restartClick = button->OnClick().Connect([this] { RestartButtonClicked(); });
    if (TweenAnimation* fade = fadeAnimation.Get())
        fadeDone = fade->OnComplete().Connect([this] { OnFadeComplete(); });
}

void FailPanel::RestartButtonClicked() {
    TweenAnimation* fade = fadeAnimation.Get();
    // Without a fade no completion would ever arrive, so the restart happens at once.
    if (!fade) {
        OnFadeComplete();
        return;
    }
    // A second tap must not start the fade over, which would put off the restart.
    if (!fade->IsPlaying()) fade->Play();
}

void FailPanel::OnFadeComplete() {
    if (SceneManager* scenes = SceneManager::Instance())
        scenes->RestartLevel();
    else
        engine::Log::Error("FailPanel \"" + GetTransform().Path() +
                               "\": no SceneManager in the scene to restart the level",
                           this);
}

} // namespace game
