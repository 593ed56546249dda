#pragma once
// SceneManager: the game's door to its level loader and level system (not the engine's scene
// facility). Every next, restart and previous level is a reload of the main game scene.
#include "engine/core/SceneSingleton.h"

#include <boost/describe/class.hpp>

namespace game {

class LevelLoader;
class LevelSystem;

class SceneManager final : public engine::SceneSingleton<SceneManager> {
public:
    LevelLoader* levelLoader = nullptr;
    LevelSystem* levelSystem = nullptr;

    void LoadNextLevel();
    void LoadPreviousLevel();
    void RestartLevel();
    /// levelSystem's VirtualLevelIndex + 1 (the scene-per-level path).
    [[nodiscard]] int GetCurrentLevelIndex() const;
    /// levelSystem.ResetLevel().
    void ResetLevels();

    BOOST_DESCRIBE_CLASS(SceneManager, (engine::SceneSingleton<SceneManager>), (levelLoader, levelSystem), (),
                         ())

protected:
    void Start() override;

private:
    [[nodiscard]] LevelLoader* Loader(const char* operation) const;
};

} // namespace game
