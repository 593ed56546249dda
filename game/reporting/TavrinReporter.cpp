/*
 * Turns the start, win and loss of a run into two reports each on the world's AnalyticsClient: a
 * level event and a progression. OnEnable initialises that client, and with no current world the
 * events are dropped.
 */
#include "game/reporting/TavrinReporter.h"

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/LevelManager.h"
#include "game/reporting/AnalyticsClient.h"

namespace game {

ENGINE_REGISTER_ASSET(TavrinReporter)

namespace {

// Null when no world is current, so callers check it before reporting.
AnalyticsClient* Client() {
    engine::World* world = engine::World::Current();
    return world ? &world->Service<AnalyticsClient>() : nullptr;
}

int VirtualLevel() {
    // Without a level manager in the scene the stored number is still the one it would give.
    if (const LevelManager* levels = LevelManager::Instance()) return levels->GetVirtualLevelIndex();
    // With nothing stored, the first level counts as 1.
    return engine::Prefs::GetInt(LevelManager::VirtualLevelKey, 1);
}

} // namespace

// Level 7 gives "Level7", with no zero padding.
std::string TavrinReporter::ProgressionName(int level) {
    return "Level" + std::to_string(level);
}

void TavrinReporter::OnEnable() {
    if (AnalyticsClient* client = Client()) client->Initialise();
}

void TavrinReporter::OnGameStart() {
    AnalyticsClient* client = Client();
    if (!client) return;
    // Read once, so both reports carry the same number: at 7, LevelStarted(7) and then "Level7".
    const int n = VirtualLevel();
    client->LevelStarted(n);
    client->Progression(AnalyticsClient::ProgressionStatus::Start, ProgressionName(n));
}

void TavrinReporter::OnGameWon() {
    AnalyticsClient* client = Client();
    if (!client) return;
    // The level is read when the win is reported, not remembered from OnGameStart.
    const int n = VirtualLevel();
    client->LevelCompleted(n);
    client->Progression(AnalyticsClient::ProgressionStatus::Complete, ProgressionName(n));
}

void TavrinReporter::OnGameLost() {
    AnalyticsClient* client = Client();
    if (!client) return;
    const int n = VirtualLevel();
    client->LevelFailed(n);
    client->Progression(AnalyticsClient::ProgressionStatus::Fail, ProgressionName(n));
}

} // namespace game
