#include "game/ui/TutorialManager.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/EventChannel.h"
#include "game/core/LevelSystem.h"
#include "game/core/SceneManager.h"

#include <string>

namespace game {

ENGINE_REGISTER_ASSET(TutorialManager)

int TutorialManager::CurrentLevelIndex() {
    if (const SceneManager* scenes = SceneManager::Instance(); scenes && scenes->levelSystem)
        return scenes->levelSystem->CurrentLevelIndex();
    // The level system keeps its counter in the store, so the stored value is the same index.
    return engine::Prefs::GetInt(LevelSystem::CurrentLevelKey, 0);
}

void TutorialManager::Show() const {
    const int level = CurrentLevelIndex();
    for (size_t i = 0; i < tutorialData.size(); ++i) {
        const TutorialData& hint = tutorialData[i];
        if (hint.Level() != level) continue;
        if (hint.tutorialName.empty()) {
            // Every unnamed hint would share one flag, so the first would silence the others.
            engine::Log::Error("TutorialManager \"" + GetName() + "\": tutorialData[" + std::to_string(i) +
                               "] has no tutorialName, so it is skipped; give every hint a name of its own");
            continue;
        }
        hint.Show();
    }
}

void TutorialManager::ResetTutorials() const {
    for (const TutorialData& hint : tutorialData)
        engine::Prefs::DeleteKey(hint.TutorialName());
}

} // namespace game
