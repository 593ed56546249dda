#include "app/Autoplay.h"

#include "app/InputBridge.h"
#include "engine/core/RunOptions.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/LevelManager.h"
#include "game/core/YearManager.h"
#include "game/core/YearType.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace app {

namespace {
// Above the main menu's buttons and below the HUD: a press here is outside the interface.
constexpr float PressX = 270.0f;
constexpr float PressY = 420.0f;
constexpr float SweepHalfWidth = 170.0f;
// Before TouchInput applies this frame's fingers (its Input hook runs at -100).
constexpr int HookOrder = -200;
} // namespace

Autoplay::Autoplay(engine::World& w, int levelCount) : world(w), levels(levelCount) {
    loaded = world.SceneLoaded().Connect([this](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
    hook = world.AddFrameHook(engine::FramePhase::Input, HookOrder, [this] { Tick(); });
    // The first scene may already be there when the bot joins.
    if (!world.LoadedScenes().empty()) OnSceneLoaded();
}

Autoplay::~Autoplay() {
    world.RemoveFrameHook(hook);
    Unsubscribe();
}

void Autoplay::Unsubscribe() {
    // A bus already gone took its subscriptions with it.
    if (game::EventManager* b = bus.Get()) {
        b->UnsubscribeEvent(game::GameEvent::LevelLoaded, spawned);
        b->UnsubscribeEvent(game::GameEvent::GameWon, won);
        b->UnsubscribeEvent(game::GameEvent::GameLost, lostRun);
    }
    bus.Reset();
}

void Autoplay::OnSceneLoaded() {
    ++levelsLoaded;
    levelStart = world.Clock().unscaledTime;
    if (fingerDown) FeedFingerUp(world, 0, PressX, PressY); // a new level starts with a fresh press
    fingerDown = false;
    NoteLevel();
    Unsubscribe();
    game::EventManager* b = game::EventManager::Instance();
    if (!b) return;
    bus = b;
    // The bot's subscriptions are not bound to a component: Unsubscribe ends them with the bot.
    spawned = b->SubscribeEvent(game::GameEvent::LevelLoaded, [this] { NoteLevel(); });
    won = b->SubscribeEvent(game::GameEvent::GameWon, [this] { OnWon(); });
    lostRun = b->SubscribeEvent(game::GameEvent::GameLost, [this] { OnLost(); });
}

void Autoplay::NoteLevel() {
    shownLevel = engine::Prefs::GetInt(game::LevelManager::VirtualLevelKey, 1);
    era = std::clamp(engine::Prefs::GetInt(game::YearManager::YearKey, 0), 0, game::YearManager::MaxReadYear);
}

void Autoplay::OnWon() {
    ++levelsWon;
    if (levels > 0 && levelsWon == levels) {
        engine::Log::Info("autoplay: " + std::to_string(levels) + " level(s) won");
        world.Service<engine::RunOptions>().RequestQuit(0);
    }
}

void Autoplay::OnLost() {
    lost = true;
    // Nothing in play restarts a lost run for the bot: waiting on would only run into the frame cap.
    if (!Done()) world.Service<engine::RunOptions>().RequestQuit(UnfinishedExit);
}

std::string Autoplay::Where() const {
    const char* name = boost::describe::enum_to_string(static_cast<game::YearType>(era), nullptr);
    return "level " + std::to_string(shownLevel) + " in era " + std::to_string(era) +
           (name ? std::string(" (") + name + ")" : std::string());
}

void Autoplay::Tick() {
    const double since = world.Clock().unscaledTime - levelStart;
    if (since < LookSeconds) return;
    if (!fingerDown) {
        FeedFingerDown(world, 0, PressX, PressY);
        fingerDown = true;
        return;
    }
    const double phase = (since - LookSeconds) / SweepSeconds * 2.0 * std::numbers::pi;
    FeedFingerMove(world, 0, PressX + SweepHalfWidth * static_cast<float>(std::sin(phase)), PressY);
}

} // namespace app
