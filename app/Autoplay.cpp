#include "app/Autoplay.h"

#include "app/InputBridge.h"
#include "engine/core/RunOptions.h"
#include "engine/log/Log.h"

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
    loaded = world.SceneLoaded().Connect([this](engine::Scene&, engine::LoadSceneMode) { OnLevelLoaded(); });
    hook = world.AddFrameHook(engine::FramePhase::Input, HookOrder, [this] { Tick(); });
    // The first scene may already be there when the bot joins.
    if (!world.LoadedScenes().empty()) OnLevelLoaded();
}

Autoplay::~Autoplay() {
    world.RemoveFrameHook(hook);
}

void Autoplay::OnLevelLoaded() {
    ++levelsLoaded;
    levelStart = world.Clock().unscaledTime;
    if (fingerDown) FeedFingerUp(world, 0, PressX, PressY); // a new level starts with a fresh press
    fingerDown = false;
    if (levels > 0 && levelsLoaded > levels) {
        engine::Log::Info("autoplay: " + std::to_string(levels) + " level(s) played");
        world.Service<engine::RunOptions>().RequestQuit(0);
    }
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
