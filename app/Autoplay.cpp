#include "app/Autoplay.h"

#include "app/InputBridge.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunOptions.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelLoader.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneManager.h"
#include "game/core/YearManager.h"
#include "game/core/YearType.h"
#include "game/minigames/MiniGameArea.h"
#include "game/minigames/MinigameManager.h"
#include "game/minigames/Plinko.h"
#include "game/minigames/PlinkoCup.h"
#include "game/runner/Player.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/PlayerShootHandler.h"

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
// A real finger stays on the screen: near an edge it is lifted and put down again in the middle.
constexpr float ScreenWidth = engine::TouchInput::ScreenSize.x;
constexpr float EdgeMargin = 20.0f;
// Closer than this the squad is where the bot wants it, units.
constexpr float OnTarget = 1e-3f;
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
        b->UnsubscribeEvent(game::GameEvent::MinigameEnter, minigameEnter);
        b->UnsubscribeEvent(game::GameEvent::MinigameExit, minigameExit);
    }
    bus.Reset();
}

void Autoplay::OnSceneLoaded() {
    ++levelsLoaded;
    levelStart = world.Clock().unscaledTime;
    wonAt = -1.0;
    gathered = false;
    inMinigame = false;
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
    minigameEnter = b->SubscribeEvent(game::GameEvent::MinigameEnter, [this] {
        inMinigame = true;
        minigameStart = world.Clock().unscaledTime;
    });
    minigameExit = b->SubscribeEvent(game::GameEvent::MinigameExit, [this] { inMinigame = false; });
}

void Autoplay::NoteLevel() {
    shownLevel = engine::Prefs::GetInt(game::LevelManager::VirtualLevelKey, 1);
    era = std::clamp(engine::Prefs::GetInt(game::YearManager::YearKey, 0), 0, game::YearManager::MaxReadYear);
    // Kept now: by the time a lost run is reported the level may be gone.
    const game::LevelManager* levelManager = game::LevelManager::Instance();
    const engine::GameObject* spawned = levelManager ? levelManager->currentLevel.Get() : nullptr;
    if (spawned) levelName = spawned->GetName();
}

void Autoplay::OnWon() {
    ++levelsWon;
    if (levels > 0 && levelsWon == levels) {
        engine::Log::Info("autoplay: " + std::to_string(levels) + " level(s) won");
        world.Service<engine::RunOptions>().RequestQuit(0);
        return;
    }
    wonAt = world.Clock().unscaledTime;
}

void Autoplay::MoveOn() {
    if (world.Clock().unscaledTime - wonAt < NextLevelSeconds) return;
    wonAt = -1.0;
    // The success panel's "NextLevelButton" (the era panel's "EraNextButton" after an era gate) takes
    // over once the panels exist: the bot presses it as a player would. Until then it does what that
    // button will do, a reload of the main game scene, which plays the level LevelManager stored.
    std::string error;
    if (ClickButton(world, "NextLevelButton", error) || ClickButton(world, "EraNextButton", error)) return;
    game::SceneManager* scenes = game::SceneManager::Instance();
    if (scenes && scenes->levelLoader) {
        scenes->levelLoader->LoadNextLevel();
        return;
    }
    if (!warnedNoLoader)
        engine::Log::Warning("autoplay: no SceneManager with a levelLoader in the scene, so no next level "
                             "to load after the win");
    warnedNoLoader = true;
}

void Autoplay::OnLost() {
    lost = true;
    // Nothing in play restarts a lost run for the bot: waiting on would only run into the frame cap.
    if (!Done()) world.Service<engine::RunOptions>().RequestQuit(UnfinishedExit);
}

std::string Autoplay::Where() const {
    const char* name = boost::describe::enum_to_string(static_cast<game::YearType>(era), nullptr);
    return "level " + std::to_string(shownLevel) + " in era " + std::to_string(era) +
           (name ? std::string(" (") + name + ")" : std::string()) +
           (levelName.empty() ? std::string() : ", level \"" + levelName + "\"");
}

void Autoplay::Tick() {
    if (wonAt >= 0.0) return MoveOn();
    const double since = world.Clock().unscaledTime - levelStart;
    if (since < LookSeconds) return;
    if (!fingerDown) {
        // By now the level has spawned: what there is to read on the track is all there.
        if (!gathered) pilot.Gather(world);
        gathered = true;
        FeedFingerDown(world, 0, PressX, PressY);
        fingerX = PressX;
        fingerDown = true;
        return;
    }
    if (inMinigame) return PlayCup();
    if (Steer()) return;
    const double phase = (since - LookSeconds) / SweepSeconds * 2.0 * std::numbers::pi;
    FeedFingerMove(world, 0, PressX + SweepHalfWidth * static_cast<float>(std::sin(phase)), PressY);
}

bool Autoplay::Steer() {
    game::Player* player = game::Player::Instance();
    game::PlayerMovement* movement = player ? player->playerMovement.Get() : nullptr;
    engine::Transform* root = movement ? movement->root.Get() : nullptr;
    if (!root) return false;
    const game::GameConfig* config = game::GameConfig::Instance();
    if (!config) return false;
    // The game delta of this frame, which the movement multiplies the drag by.
    const float dt = world.Clock().deltaTime;
    if (dt <= 0.0f || config->Sensitivity <= 0.0f) return true;

    const glm::vec3 squad = root->Position();
    const game::PlayerShootHandler* shooter = game::PlayerShootHandler::Instance();
    const game::ShootType shoot = shooter ? shooter->shootType : game::ShootType::Single;
    // Traps are gone round within the track the movement allows.
    pilot.SetTrackHalfWidth(config->ClampedXValue);
    // The squad stops at the clamp anyway; asking beyond it only winds the finger up.
    const float target =
        std::clamp(pilot.TargetX(squad.z, squad.x, shoot), -config->ClampedXValue, config->ClampedXValue);
    // Where the squad is already heading: the drag it still owes is on its way.
    const float heading = squad.x + movement->RemainingTranslation().x;
    const float limit = MaxSlideSpeed * dt;
    const float step = std::clamp(target - heading, -limit, limit);
    if (std::abs(step) < OnTarget) return true;
    fingerX += step / (config->Sensitivity * dt);
    if (fingerX < EdgeMargin || fingerX > ScreenWidth - EdgeMargin) {
        FeedFingerUp(world, 0, std::clamp(fingerX, 0.0f, ScreenWidth), PressY);
        fingerDown = false;
        return true;
    }
    FeedFingerMove(world, 0, fingerX, PressY);
    return true;
}

void Autoplay::PlayCup() {
    game::MinigameManager* minigames = game::MinigameManager::Instance();
    game::MiniGameArea* area = minigames ? minigames->GetCurrentMinigame() : nullptr;
    game::Plinko* board = area ? area->plinko.Get() : nullptr;
    game::PlinkoCup* cup = board ? board->plinkoCup.Get() : nullptr;
    const game::GameConfig* config = game::GameConfig::Instance();
    if (!cup || !cup->MoveEnabled() || !config) return;
    const float dt = world.Clock().deltaTime;
    if (dt <= 0.0f || config->PlinkoSensivity <= 0.0f) return;
    // Back and forth over the board's best multipliers, as a player keeps dragging.
    const double phase =
        (world.Clock().unscaledTime - minigameStart) / CupSweepSeconds * 2.0 * std::numbers::pi;
    const float target = pilot.CupTargetX(*board, *cup, phase);
    float drag = (target - cup->GetTransform().LocalPosition().x) / (config->PlinkoSensivity * dt);
    drag = std::clamp(drag, -MaxCupDragPixels, MaxCupDragPixels);
    // The first drag is what starts the pouring: it must move.
    if (!cup->FirstTouchDetected() && std::abs(drag) < 1.0f) drag = MaxCupDragPixels;
    if (std::abs(drag) < 1e-3f) return;
    fingerX += drag;
    if (fingerX < EdgeMargin || fingerX > ScreenWidth - EdgeMargin) {
        // Put down again in the middle on the next frame, as Steer does.
        FeedFingerUp(world, 0, std::clamp(fingerX, 0.0f, ScreenWidth), PressY);
        fingerDown = false;
        return;
    }
    FeedFingerMove(world, 0, fingerX, PressY);
}

} // namespace app
