#pragma once
// LevelLoader: moves from one level to the next by reloading the main game scene named by its level
// system; which level that scene plays is only what LevelManager stored. Also loads and unloads level
// scenes for the scene-per-level path, which the game flow does not use.
#include "engine/core/DataAsset.h"
#include "engine/core/Signal.h"
#include "game/core/LevelElements.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace game {

class LevelSystem;

class LevelLoader final : public engine::DataAsset {
public:
    bool loadLevelScene = true;
    LevelSystem* levelSystem = nullptr;
    /// Callbacks for a loaded level; nothing in the game raises them.
    std::vector<std::function<void()>> onLoaded;
    /// The level scene loaded last through LoadLevelAsync, if any.
    std::optional<LevelElements> currentLevelElements;

    void LoadNextLevel() { LoadMainLevel(); }
    void RestartLevel() { LoadMainLevel(); }
    void LoadPreviousLevel() { LoadMainLevel(); }
    /// Loads the main game scene in place of the open scenes, at the end of the frame.
    void LoadMainLevel();
    void LoadFirstLevel() {}
    void RaiseNextLevelLoaded() {}
    /// Stops and clears every running tween.
    void KillTweens();

    /// Loads scene "Level{index}" additively (reloading it if loaded) and hands its LevelElements to
    /// onCompleted once it is built; an index past the build's scenes becomes 1.
    void LoadLevelAsync(int index, std::function<void(const LevelElements&)> onCompleted);
    /// Unloads the elements' scene if it is still loaded.
    void UnloadLevel(const LevelElements* elements);

    BOOST_DESCRIBE_CLASS(LevelLoader, (engine::DataAsset), (loadLevelScene, levelSystem), (), ())

private:
    engine::SignalConnection pendingLoad;
};

} // namespace game
