#pragma once
// Autoplay: the bot behind --autoplay. It plays as a player would, through the fingers only: a short
// look at each freshly loaded level, a press outside the interface that starts the run, then a
// finger held down and dragged so the squad heads where AutoplayPilot says (the better gate of each
// group, the bars and finish blocks to shoot, else the middle of the track). In a scene without a
// squad the finger sweeps from side to side.
//
// A won level is followed by the next one, NextLevelSeconds after GameWon, as the success panel's
// button does. With --levels N it counts the levels won (GameWon on the game's bus) and asks the
// executable to stop after the frame of the Nth. A lost run ends the bot's run at once, unfinished; so does
// anything else that stops the run early (a frame limit, a stop signal), and the executable then says where
// the bot was (Where) and fails.
//
// Past the finish the squad shoots the soldier wheel by itself. At each minigame the bot keeps its
// finger on the screen and drags the cup back and forth over the board's best multipliers, as a player
// does, until the minigame ends.
#include "app/AutoplayPilot.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"

#include <string>

namespace app {

class Autoplay {
public:
    Autoplay(engine::World& world, int levels);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    /// Levels loaded so far (the first one included).
    [[nodiscard]] int LevelsLoaded() const { return levelsLoaded; }
    /// GameWon events seen so far.
    [[nodiscard]] int LevelsWon() const { return levelsWon; }
    /// Levels to win; 0: no bound.
    [[nodiscard]] int Levels() const { return levels; }
    /// A run was lost (GameLost).
    [[nodiscard]] bool Lost() const { return lost; }
    /// Every level asked for has been won (always true without --levels).
    [[nodiscard]] bool Done() const { return levelsWon >= levels; }
    /// The level being played as the player sees it, and the level's own name:
    /// "level 3 in era 1 (Bow), level "Level03"".
    [[nodiscard]] std::string Where() const;

    /// Seconds the bot waits on a new level before it presses.
    static constexpr double LookSeconds = 0.5;
    /// Seconds of one sweep from one side to the other and back.
    static constexpr double SweepSeconds = 2.4;
    /// Real seconds from GameWon to the next level, as long as the panels wait before they show.
    static constexpr double NextLevelSeconds = 1.0;
    /// The fastest the bot asks the squad to slide across, units per second.
    static constexpr float MaxSlideSpeed = 14.0f;
    /// Seconds of one sweep of the plinko cup from one side to the other and back.
    static constexpr double CupSweepSeconds = 3.0;
    /// The largest drag the bot gives the cup in one frame, pixels.
    static constexpr float MaxCupDragPixels = 30.0f;
    /// The exit status the bot asks for when its run is lost before its levels are won.
    static constexpr int UnfinishedExit = 1;

private:
    void OnSceneLoaded();
    /// Notes the shown level number and the era from the store, as the level progression reads them.
    void NoteLevel();
    void OnWon();
    void OnLost();
    void Unsubscribe();
    void Tick();
    /// Drags toward the pilot's target; false when there is no squad to steer.
    bool Steer();
    /// In a minigame: drags the cup toward this moment's point of its sweep.
    void PlayCup();
    /// After a win: on to the next level once NextLevelSeconds have passed.
    void MoveOn();

    engine::World& world;
    int levels;
    int levelsLoaded = 0;
    int levelsWon = 0;
    bool lost = false;
    int shownLevel = 1;
    int era = 0;
    // The name of the spawned level, as LevelManager holds it; empty until one has spawned.
    std::string levelName;
    double levelStart = 0.0;
    bool fingerDown = false;
    float fingerX = 0.0f;
    // Real time of the last win not yet followed by a new level; below 0: none.
    double wonAt = -1.0;
    bool warnedNoLoader = false;
    // Between MinigameEnter and MinigameExit; the real time the minigame began.
    bool inMinigame = false;
    double minigameStart = 0.0;
    // The pilot has read this level's track.
    bool gathered = false;
    AutoplayPilot pilot;
    engine::SignalConnection loaded;
    engine::World::HookId hook = 0;
    // The bus of the loaded main scene; its subscriptions end with it.
    engine::Handle<game::EventManager> bus;
    game::EventSubscription spawned, won, lostRun, minigameEnter, minigameExit;
};

} // namespace app
