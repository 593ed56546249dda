/*
 * Turns the stored level index and the current era into a spawned level, and stores what the next
 * scene should play. Start reads the store, spawns the level and only then subscribes to the bus.
 * From there events drive it: GameWon moves the index and the counter on, NextYear sets the index
 * for a new era, and YearPassed stores the counter again. The era is looked up afresh for each
 * clamp, since it can change while the scene lives.
 */
#include "game/core/LevelManager.h"

#include "engine/content/Content.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/EventManager.h"
#include "game/core/YearManager.h"

#include <algorithm>
#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(LevelManager)

void LevelManager::OnEnable() {
    published = engine::StateRegistry::Publish("LevelManager", [this](engine::StateWriter& w) {
        w.Int("levelIndex", levelIndex);
        w.Int("level", level);
        // Read directly rather than through Era(), so publishing state without a YearManager gives
        // 0 and logs no error.
        const YearManager* years = YearManager::Instance();
        w.Int("era", years ? years->yearIndex : 0);
        const engine::GameObject* spawned = currentLevel.Get();
        w.String("currentLevelName", spawned ? std::string_view(spawned->GetName()) : std::string_view());
    });
}

void LevelManager::OnDisable() {
    published.Reset();
}

void LevelManager::Start() {
    // Must precede SpawnLevel: it prepares the era's record and loads the level counter.
    Initialize();
    SpawnLevel();
    EventManager* bus = EventManager::Instance();
    if (!bus) return;
    bus->SubscribeEvent(GameEvent::NextYear, *this, [this] { OnAgePassed(); });
    bus->SubscribeEvent(GameEvent::YearPassed, *this, [this] { UpdateVirtualLevelCounter(); });
    bus->SubscribeEvent(GameEvent::GameWon, *this, [this] { NextLevel(); });
}

int LevelManager::Era() {
    if (YearManager* years = YearManager::Instance()) return years->GetYear();
    // Era() runs several times per spawn; the flag, shared with the warning in CurrentAge(),
    // limits this to one message per component.
    if (!warnedEra)
        engine::Log::Error(
            "LevelManager on \"" + GetGameObject().GetName() +
                "\": no YearManager in the scene, so era 0 is played; add one to scenes/Game.json",
            this);
    warnedEra = true;
    return 0;
}

Age* LevelManager::CurrentAge() {
    const int era = Era();
    if (ages.empty()) {
        engine::Log::Error("LevelManager on \"" + GetGameObject().GetName() +
                               "\": ages is empty, so there is no level to play; list each era's level "
                               "templates in scenes/Game.json",
                           this);
        return nullptr;
    }
    // With 3 entries in ages, era 2 plays the third one and era 3 falls back to that same entry.
    if (era >= static_cast<int>(ages.size())) {
        // More eras stored than the content provides: keep playing the last one rather than stop.
        if (!warnedEra)
            engine::Log::Warning("LevelManager: era " + std::to_string(era) + " has no entry in ages (" +
                                     std::to_string(ages.size()) +
                                     " given), so its last era is played; add "
                                     "an entry per era or keep era gates out of the last era's levels",
                                 this);
        warnedEra = true;
        return &ages.back();
    }
    return &ages[static_cast<size_t>(era)];
}

int LevelManager::ClampToEra(int index) {
    const Age* age = CurrentAge();
    const int count = age ? static_cast<int>(age->levels.size()) : 0;
    // With 5 templates, index 7 becomes 4 and -3 becomes 0. An empty era gives min(index, -1),
    // which the outer max lifts to 0, so the result alone does not prove that a template exists.
    return std::max(0, std::min(index, count - 1));
}

bool LevelManager::YearPassed() const {
    const YearManager* years = YearManager::Instance();
    return years && years->YearPassed;
}

int LevelManager::GetLevelIndex() {
    // Kept clamped: a raw negative index would make the won level replay and name the level "(level-3)".
    levelIndex = ClampToEra(engine::Prefs::GetInt(LevelIndexKey, 0));
    return levelIndex;
}

const engine::content::Template* LevelManager::GetLevel() {
    // This call also refreshes the levelIndex field, which SpawnLevel then uses for the level's
    // name and its error text.
    const int index = GetLevelIndex();
    const Age* age = CurrentAge();
    // Needed before indexing, because the clamped index is 0 even for an empty list.
    if (!age || age->levels.empty()) return nullptr;
    return age->levels[static_cast<size_t>(index)].Get();
}

int LevelManager::GetVirtualLevelIndex() const {
    return engine::Prefs::GetInt(VirtualLevelKey, 1);
}

// Reads the stored index, not the spawned level: once a win has stored the next index, the answer
// is about that next level. In era 0 it also overwrites levelIndex.
bool LevelManager::IsTutorialLevel() {
    return Era() == 0 && GetLevelIndex() == 0;
}

void LevelManager::Initialize() {
    if (Age* age = CurrentAge()) age->Initialize();
    level = engine::Prefs::GetInt(VirtualLevelKey, 1);
    levelIndex = ClampToEra(engine::Prefs::GetInt(LevelIndexKey, 0));
}

void LevelManager::SpawnLevel() {
    if (engine::GameObject* old = currentLevel.Get()) GetWorld().Destroy(*old);
    // Cleared at once, so that a failed spawn leaves no reference to the old level.
    currentLevel.Reset();
    if (const engine::content::Template* tmpl = GetLevel()) {
        engine::GameObject* spawned = engine::content::InstantiateIn(GetGameObject().GetScene(), tmpl);
        if (spawned) {
            spawned->GetTransform().SetPositionAndRotation({0.0f, 0.0f, 0.0f},
                                                           glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            // The name counts from 1: index 0 gives "(level1)".
            spawned->SetName(spawned->GetName() + "(level" + std::to_string(levelIndex + 1) + ")");
            currentLevel = spawned;
        }
    } else {
        engine::Log::Error("LevelManager on \"" + GetGameObject().GetName() + "\": era " +
                               std::to_string(Era()) + " has no level template at index " +
                               std::to_string(levelIndex) +
                               " (a missing or unknown template name); fix ages in scenes/Game.json",
                           this);
    }
    // Raised even without a level, so the run can still start and the scene stays usable.
    if (EventManager* bus = EventManager::Instance()) bus->RaiseEvent(GameEvent::LevelLoaded);
}

void LevelManager::NextLevel() {
    // When an era was passed the index stays put, so the start set by OnAgePassed is not stepped
    // over.
    if (!YearPassed()) ++levelIndex;
    // Must run before SaveLevelIndex, whose clamp would pull an index past the end back to the
    // last template and so hide that the loop is due.
    CheckIfLastLevel();
    SaveLevelIndex();
    IncrementLevelCounter();
}

void LevelManager::CheckIfLastLevel() {
    const Age* age = CurrentAge();
    // With agePassLevel 6 and ageComeBackLevel 3, winning index 5 steps to 6 and wraps to 3.
    if (age && levelIndex >= age->agePassLevel && !YearPassed()) levelIndex = age->ageComeBackLevel;
}

void LevelManager::SaveLevelIndex() {
    // The era is read again: after an era gate this clamps to the new era's list.
    levelIndex = ClampToEra(levelIndex);
    engine::Prefs::SetInt(LevelIndexKey, levelIndex);
}

void LevelManager::IncrementLevelCounter() {
    ++level;
    engine::Prefs::SetInt(VirtualLevelKey, level);
}

void LevelManager::OnAgePassed() {
    // SaveLevelIndex clamps this, so an era with only 2 templates starts at index 1 instead of 3.
    levelIndex = ageResetLevel;
    SaveLevelIndex();
}

void LevelManager::UpdateVirtualLevelCounter() {
    // The level field keeps the count while the store is wiped, so it is written back unchanged,
    // not incremented.
    engine::Prefs::SetInt(VirtualLevelKey, level);
}

void LevelManager::PreviousLevel() {
    // Only the index and the store change; the spawned level stays until SpawnLevel runs again.
    levelIndex = std::max(levelIndex - 1, 0);
    SaveLevelIndex();
}

void LevelManager::ResetLevels() {
    // Takes effect when Initialize next reads the store, normally in the reloaded scene.
    engine::Prefs::SetInt(LevelIndexKey, 0);
    engine::Prefs::SetInt(VirtualLevelKey, 1);
}

} // namespace game
