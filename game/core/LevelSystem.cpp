/*
 * Steps the level counters through the content's scenes. The level, virtual level and chapter
 * counters have no copy in the object: getters read the preference store and setters write it.
 * Scene numbers flow from TotalSceneCount through UpdateSceneCount into sceneCount, and from there
 * into the list of usable indexes that the other methods measure against. Counters are 0-based
 * positions in that list, while the list itself holds build numbers that start at 1.
 */
#include "game/core/LevelSystem.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/EventChannel.h"
#include "game/core/GameLevelSystem.h"
#include "game/core/IntEventChannel.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_ASSET(LevelSystem)
ENGINE_REGISTER_ASSET(GameLevelSystem)

namespace {
// Clamp that stays at `lo` for an empty range instead of passing below it.
int ClampIndex(int value, int lo, int hi) {
    // The outer max wins when hi is below lo: value 5 in 0..-1 becomes -1 and then 0. std::clamp
    // is undefined for such a range.
    return std::max(lo, std::min(value, hi));
}
} // namespace

int LevelSystem::CurrentLevelIndex() const {
    return engine::Prefs::GetInt(CurrentLevelKey, 0);
}
void LevelSystem::SetCurrentLevelIndex(int value) {
    engine::Prefs::SetInt(CurrentLevelKey, value);
}
int LevelSystem::VirtualLevelIndex() const {
    return engine::Prefs::GetInt(VirtualLevelKey, 0);
}
void LevelSystem::SetVirtualLevelIndex(int value) {
    engine::Prefs::SetInt(VirtualLevelKey, value);
}
int LevelSystem::ChapterIndex() const {
    return engine::Prefs::GetInt(ChapterKey, 0);
}
void LevelSystem::SetChapterIndex(int value) {
    engine::Prefs::SetInt(ChapterKey, value);
}

int LevelSystem::TotalSceneCount() const {
    const engine::World* world = engine::World::Current();
    // A missing world, or an asset source that is not a ContentLibrary, leaves this null and the
    // count at 0.
    const auto* library =
        world ? dynamic_cast<const engine::content::ContentLibrary*>(world->GetAssetSource()) : nullptr;
    return library ? static_cast<int>(library->ListTemplates("scenes").size()) : 0;
}

void LevelSystem::UpdateSceneCount() {
    // Becomes -1 when no scenes are found; the loop in GetUsableLevelIndexes then yields an empty
    // list.
    sceneCount = TotalSceneCount() - 1;
}

std::vector<int> LevelSystem::GetUsableLevelIndexes() {
    UpdateSceneCount();
    std::vector<int> indexes;
    for (int i = 1; i <= sceneCount; ++i)
        indexes.push_back(i);
    return indexes;
}

int LevelSystem::GetTotalLevelCount() {
    return static_cast<int>(GetUsableLevelIndexes().size());
}

int LevelSystem::MaxLevelIndex() {
    return GetTotalLevelCount() - 1;
}

int LevelSystem::GetSceneIndex() {
    const std::vector<int> usable = GetUsableLevelIndexes();
    if (usable.empty()) {
        engine::Log::Error("LevelSystem \"" + GetName() +
                           "\": the content has no level scene besides the main one; "
                           "add scenes/Level1.json ... to use the scene-per-level path");
        return 0;
    }
    // With four scenes the list is {1, 2, 3}: a stored 7 is clamped to 2, written back, and build
    // number 3 is returned.
    const int index = ClampIndex(CurrentLevelIndex(), 0, static_cast<int>(usable.size()) - 1);
    SetCurrentLevelIndex(index);
    return usable[static_cast<size_t>(index)];
}

void LevelSystem::SetLevel(int index) {
    // With three level scenes, index 9 is stored as 2. With none, the upper bound is -1 and
    // ClampIndex still gives 0.
    SetCurrentLevelIndex(ClampIndex(index, 0, GetTotalLevelCount() - 1));
    SetVirtualLevelIndex(CurrentLevelIndex());
}

void LevelSystem::ProceedToNextLevel() {
    // With three level scenes, index 1 moves to 2, while index 2 is the last and starts the next
    // chapter.
    if (CurrentLevelIndex() < GetTotalLevelCount() - 1) {
        SetCurrentLevelIndex(CurrentLevelIndex() + 1);
    } else {
        SetChapterIndex(ChapterIndex() + 1);
        SetCurrentLevelIndex(restartLevelIndex);
    }
    if (onLevelPassed) onLevelPassed->Raise(CurrentLevelIndex());
    // Not clamped and not reset by a new chapter, so it goes on counting levels passed while the
    // current index wraps round.
    SetVirtualLevelIndex(VirtualLevelIndex() + 1);
}

void LevelSystem::ProceedToPreviousLevel() {
    // Uses sceneCount as it stands, without a recount; at index 0 the step back stays at 0.
    SetCurrentLevelIndex(ClampIndex(CurrentLevelIndex() - 1, 0, sceneCount - 1));
    SetVirtualLevelIndex(ClampIndex(VirtualLevelIndex() - 1, 0, sceneCount - 1));
}

void LevelSystem::ResetLevelValues() {
    SetCurrentLevelIndex(0);
    SetVirtualLevelIndex(0);
    if (onLevelsReset) onLevelsReset->Raise();
}

void LevelSystem::ResetLevel() {
    // The current level and the chapter keep their stored values here; ResetLevelValues also
    // clears the current level.
    SetVirtualLevelIndex(0);
    if (onLevelsReset) onLevelsReset->Raise();
}

} // namespace game
