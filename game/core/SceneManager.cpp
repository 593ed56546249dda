/*
 * Forwards level requests to the LevelLoader and level-number queries to the LevelSystem, both set
 * from content. Start loads the first level, and each loader call goes through Loader, which logs
 * a missing loader under the operation's name so that the request is dropped instead of crashing.
 */
#include "game/core/SceneManager.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"
#include "game/core/LevelLoader.h"
#include "game/core/LevelSystem.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(SceneManager)

LevelLoader* SceneManager::Loader(const char* operation) const {
    if (!levelLoader)
        engine::Log::Error(std::string("SceneManager.") + operation + " on \"" + GetGameObject().GetName() +
                               "\": no levelLoader; set it to the LevelLoader asset in scenes/Game.json",
                           this);
    return levelLoader;
}

void SceneManager::Start() {
    if (LevelLoader* loader = Loader("Start")) loader->LoadFirstLevel();
}

void SceneManager::LoadNextLevel() {
    if (LevelLoader* loader = Loader("LoadNextLevel")) loader->LoadNextLevel();
}

void SceneManager::LoadPreviousLevel() {
    if (LevelLoader* loader = Loader("LoadPreviousLevel")) loader->LoadPreviousLevel();
}

void SceneManager::RestartLevel() {
    if (LevelLoader* loader = Loader("RestartLevel")) loader->RestartLevel();
}

int SceneManager::GetCurrentLevelIndex() const {
    // The stored virtual level counts from 0 and the result from 1, so a stored 4 gives 5. Without
    // a level system the answer is 1.
    return levelSystem ? levelSystem->VirtualLevelIndex() + 1 : 1;
}

void SceneManager::ResetLevels() {
    if (levelSystem) levelSystem->ResetLevel();
}

} // namespace game
