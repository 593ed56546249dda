#pragma once
// LevelManager: which level template the main game scene plays. On its first frame it spawns the
// current era's template at the stored level index and raises LevelLoaded; when a run is won it
// stores the next index (looping over the era's last three templates until an era gate is passed)
// and counts the virtual level, the ever-growing number shown and reported. Moving on is always a
// reload of the main scene, whose new LevelManager reads what this one stored.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "engine/prefs/PrefKeys.h"
#include "game/core/Age.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine::content {
class Template;
}

namespace game {

class LevelManager final : public engine::SceneSingleton<LevelManager> {
public:
    static constexpr const char* LevelIndexKey = "LevelIndexKey";
    static inline const engine::PrefKeys::Key levelIndexKeyListed{
        LevelIndexKey, engine::PrefType::Int, "0", "index of the level template within the current era",
        "LevelManager (a won run, an era gate)"};
    static constexpr const char* VirtualLevelKey = "VirtualLevelKey";
    static inline const engine::PrefKeys::Key virtualLevelKeyListed{
        VirtualLevelKey, engine::PrefType::Int, "1", "level number shown and reported; never loops",
        "LevelManager (a won run)"};

    /// One entry per era index (see YearManager); an era past the last entry plays the last one.
    std::vector<Age> ages;
    /// The spawned level, or none.
    engine::Handle<engine::GameObject> currentLevel;
    /// The level index at which a new era starts.
    int ageResetLevel = 3;
    /// Index of the current template within the current era's list.
    int levelIndex = 0;
    /// The virtual level counter.
    int level = 0;

    /// Reads "LevelIndexKey" (default 0) clamped to the current era's list into levelIndex and
    /// returns it.
    int GetLevelIndex();
    /// The current era's template at GetLevelIndex(); null when the era has none.
    const engine::content::Template* GetLevel();
    /// "VirtualLevelKey" (default 1).
    [[nodiscard]] int GetVirtualLevelIndex() const;
    [[nodiscard]] int GetLevelValue() const { return GetVirtualLevelIndex(); }
    /// Era 0, level index 0.
    bool IsTutorialLevel();

    /// GameWon: advance (unless an era was passed), loop, store the index, count the virtual level.
    void NextLevel();
    /// NextYear: the new era starts at ageResetLevel.
    void OnAgePassed();
    /// YearPassed: stores the virtual level again after the era's store wipe.
    void UpdateVirtualLevelCounter();
    /// levelIndex - 1, not below 0, stored. A developer aid.
    void PreviousLevel();
    /// Stores index 0 and virtual level 1 (the fields are left as they are). A developer aid.
    void ResetLevels();

    /// The era's record is recomputed; level and levelIndex come from the store.
    void Initialize();
    /// Replaces the spawned level by GetLevel() at the origin and raises LevelLoaded.
    void SpawnLevel();
    /// Clamps levelIndex to the current era's list and stores it.
    void SaveLevelIndex();
    /// level + 1, stored.
    void IncrementLevelCounter();
    /// Past the era's last template (and no era passed): back to its loop start.
    void CheckIfLastLevel();

    BOOST_DESCRIBE_CLASS(LevelManager, (engine::SceneSingleton<LevelManager>), (ages, ageResetLevel), (), ())

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    /// The era index of YearManager (0, logged, without one).
    int Era();
    /// The record of the current era; null (logged) when ages is empty.
    Age* CurrentAge();
    /// Clamps to 0 .. templates of the current era - 1 (0 for an empty era).
    int ClampToEra(int index);
    [[nodiscard]] bool YearPassed() const;

    engine::StatePublication published;
    bool warnedEra = false;
};

} // namespace game
