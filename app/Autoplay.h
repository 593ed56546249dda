#pragma once
// Autoplay: the bot behind --autoplay. It plays as a player would, through the fingers only: a short
// look at each freshly loaded level, a press outside the interface that starts the run, then a
// finger held down and swept from side to side so the squad weaves across the track. With --levels N
// it asks the executable to stop once N levels have been played (the N+1th load of a level).
#include "engine/core/Signal.h"
#include "engine/core/World.h"

namespace app {

class Autoplay {
public:
    Autoplay(engine::World& world, int levels);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    /// Levels loaded so far (the first one included).
    [[nodiscard]] int LevelsLoaded() const { return levelsLoaded; }

    /// Seconds the bot waits on a new level before it presses.
    static constexpr double LookSeconds = 0.5;
    /// Seconds of one sweep from one side to the other and back.
    static constexpr double SweepSeconds = 2.4;

private:
    void OnLevelLoaded();
    void Tick();

    engine::World& world;
    int levels;
    int levelsLoaded = 0;
    double levelStart = 0.0;
    bool fingerDown = false;
    engine::SignalConnection loaded;
    engine::World::HookId hook = 0;
};

} // namespace app
