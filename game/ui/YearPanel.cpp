#include "game/ui/YearPanel.h"

#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/core/SceneManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(YearPanel)

void YearPanel::Awake() {
    engine::GameObject* go = nextButton.Get();
    if (engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr)
        nextClick = button->OnClick().Connect([this] { NextLevel(); });
    else
        engine::Log::Warning("YearPanel \"" + GetTransform().Path() + "\": nextButton has no Button to press",
                             this);
}

void YearPanel::NextLevel() {
    if (SceneManager* scenes = SceneManager::Instance())
        scenes->LoadNextLevel();
    else
        engine::Log::Error("YearPanel \"" + GetTransform().Path() +
                               "\": no SceneManager in the scene to load the next level",
                           this);
    GetGameObject().SetActive(false);
}

void YearPanel::NextButtonEnable(bool enable) {
    if (engine::GameObject* go = nextButton.Get()) go->SetActive(enable);
}

} // namespace game
