#pragma once
// LevelSystem: names the main game scene (mainLevel) that every next, restart and previous level
// reloads. It also offers a scene-per-level path ("Level1", "Level2", ... as scenes of their own,
// with counters in the store) that the game flow does not use; the tutorial reads its
// CurrentLevelIndex.
#include "engine/core/DataAsset.h"
#include "engine/prefs/PrefKeys.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace game {

class EventChannel;
class IntEventChannel;

class LevelSystem : public engine::DataAsset {
public:
    static constexpr const char* CurrentLevelKey = "level";
    static inline const engine::PrefKeys::Key currentLevelKeyListed{
        CurrentLevelKey, engine::PrefType::Int, "0", "level counter of the scene-per-level path",
        "LevelSystem"};
    static constexpr const char* VirtualLevelKey = "virtualLevel";
    static inline const engine::PrefKeys::Key virtualLevelKeyListed{
        VirtualLevelKey, engine::PrefType::Int, "0", "level shown on the scene-per-level path",
        "LevelSystem"};
    static constexpr const char* ChapterKey = "chapter";
    static inline const engine::PrefKeys::Key chapterKeyListed{
        ChapterKey, engine::PrefType::Int, "0", "chapter counter of the scene-per-level path", "LevelSystem"};

    /// Raised when the counters are reset; may be none.
    EventChannel* onLevelsReset = nullptr;
    /// Raised with the new CurrentLevelIndex when a level is passed; may be none.
    IntEventChannel* onLevelPassed = nullptr;
    /// The main game scene's name.
    std::string mainLevel = "Game";
    /// Level scenes of the build (UpdateSceneCount sets it: scenes in the build - 1).
    int sceneCount = 25;
    /// Where CurrentLevelIndex goes once the last level scene is passed.
    int restartLevelIndex = 0;

    // Stored counters ("level", "virtualLevel", "chapter"; default 0).
    [[nodiscard]] int CurrentLevelIndex() const;
    void SetCurrentLevelIndex(int value);
    [[nodiscard]] int VirtualLevelIndex() const;
    void SetVirtualLevelIndex(int value);
    [[nodiscard]] int ChapterIndex() const;
    void SetChapterIndex(int value);

    /// sceneCount := scenes in the build - 1 (the first scene is the main game scene).
    void UpdateSceneCount();
    /// Runs UpdateSceneCount and returns the level scenes' build numbers 1..sceneCount.
    [[nodiscard]] std::vector<int> GetUsableLevelIndexes();
    [[nodiscard]] int GetTotalLevelCount();
    [[nodiscard]] int MaxLevelIndex();
    /// Scenes in the build: the content's scenes.
    [[nodiscard]] int TotalSceneCount() const;
    /// Clamps CurrentLevelIndex to the level scenes, stores it, and returns that scene's build number
    /// (CurrentLevelIndex + 1); 0 (logged) when the build has no level scene.
    int GetSceneIndex();
    /// CurrentLevelIndex := index clamped to the level scenes; VirtualLevelIndex := the same.
    void SetLevel(int index);
    /// The next level scene, or restartLevelIndex and the next chapter after the last; raises
    /// onLevelPassed with the new index; VirtualLevelIndex grows by 1.
    void ProceedToNextLevel();
    /// Both counters one back, each clamped to 0..sceneCount - 1.
    void ProceedToPreviousLevel();
    /// Both counters to 0, then onLevelsReset.
    void ResetLevelValues();
    /// VirtualLevelIndex to 0, then onLevelsReset.
    void ResetLevel();

    BOOST_DESCRIBE_CLASS(LevelSystem, (engine::DataAsset),
                         (onLevelsReset, onLevelPassed, mainLevel, sceneCount, restartLevelIndex), (), ())
};

} // namespace game
