#pragma once
// LogController: the start-up switch that turns the log off in the shipped app. Once the first scene
// has loaded (its objects created and woken), SetupLogging says "Setting up logs" and switches the
// logger off, so later messages are not written. Runs that someone watches keep their logs: every run
// whose RunOptions ask to keep them (headless, scripted, bot, dump, screenshot or an explicit log
// level), and every world without RunOptions (tests).
#include "engine/core/Signal.h"
#include "engine/core/World.h"

#include <string_view>

namespace game {

class LogController final : public engine::WorldService {
public:
    static constexpr std::string_view SetupMessage = "Setting up logs";

    explicit LogController(engine::World& world) : world(world) {}

    /// Logs SetupMessage, then switches the logger off.
    static void SetupLogging();
    /// Arms the start-up hook on this world: the first scene loaded after this call decides, once.
    /// The app calls it before it loads its first scene; a second call changes nothing.
    static void Install(engine::World& world);

    /// Whether the hook has run (whatever it decided).
    [[nodiscard]] bool HasRun() const { return ran; }

private:
    void OnFirstScene();

    engine::World& world;
    engine::SignalConnection firstScene;
    bool armed = false;
    bool ran = false;
};

} // namespace game
