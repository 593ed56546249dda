#pragma once
// MinigameManager: the minigame areas past the finish line, in play order (its direct children), the
// current one, the soldiers waiting in it to join the squad, and the extra plinko objects the run
// has earned. MinigameEnter starts the current area's plinko; PlinkoCompleted hands the waiting
// soldiers over (0.5 s of real time later) and raises MinigameExit 0.35 s after that; MinigameExit
// makes the next area current.
//
// A board may report PlinkoCompleted twice (its countdown ran out, then its last objects arrived):
// only the first report of a running minigame hands over, so one board never moves the run past
// two areas.
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "engine/flow/RoutineHandle.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class Routine;
}

namespace game {

class MiniGameArea;
class Soldier;

class MinigameManager final : public engine::SceneSingleton<MinigameManager> {
public:
    /// Real seconds from PlinkoCompleted to the waiting soldiers joining the squad, then from that
    /// to MinigameExit. Real time: the plinko's time scale must not shorten them.
    static constexpr float HandOverDelay = 0.5f;
    static constexpr float ExitDelay = 0.35f;

    BOOST_DESCRIBE_CLASS(MinigameManager, (engine::SceneSingleton<MinigameManager>), (), (), ())

    /// The current area, with the index clamped into the list first; null when there is none.
    [[nodiscard]] MiniGameArea* GetCurrentMinigame();
    /// Lists a soldier that reached the current area; a soldier already listed is ignored.
    void AddToMinigame(Soldier& soldier);
    void NextMinigame();
    /// True on the last area, and with no area at all (there is no next one to show).
    [[nodiscard]] bool LastMiniGame() const;
    /// The hand-over: the waiting soldiers join the squad after HandOverDelay, MinigameExit follows
    /// after ExitDelay. A hand-over already under way is left to finish; the request is dropped.
    void SoldiersAddToManager();
    void IncreaseExtraPlinkoObject(int amount) { extraPlinkoObject += amount; }
    void AddMinigame(MiniGameArea& minigame);
    void ClearMinigames();

    /// Between MinigameEnter and the PlinkoCompleted that ends it.
    [[nodiscard]] bool IsMinigameRunning() const { return minigameRunning; }
    /// From the hand-over's start until MinigameExit is raised.
    [[nodiscard]] bool IsHandingOver() const { return handingOver; }

    std::vector<engine::Handle<MiniGameArea>> minigames;
    std::vector<engine::Handle<Soldier>> soldiers;
    int currentMinigameIndex = 0;
    /// Added to the current area's plinko when it starts; dying enemies add their balls to it.
    int extraPlinkoObject = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildList();
    void OnMinigameEnter();
    void OnPlinkoCompleted();
    void OnMinigameExit();
    engine::Routine HandOver();

    engine::RoutineHandle handOver;
    std::vector<engine::Handle<Soldier>> joining; // the copy the hand-over walks
    bool minigameRunning = false;
    bool handingOver = false;
    engine::StatePublication published;
};

} // namespace game
