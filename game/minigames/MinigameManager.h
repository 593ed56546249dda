#pragma once
// MinigameManager: the minigame areas past the finish line, in play order (its direct children), the
// current one, the soldiers waiting in it to join the squad, and the extra plinko objects the run
// has earned. MinigameEnter starts the current area's plinko; PlinkoCompleted hands the waiting
// soldiers over (0.5 s of real time later) and raises MinigameExit 0.35 s after that; MinigameExit
// makes the next area current.
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace game {

class MiniGameArea;
class Soldier;

class MinigameManager final : public engine::SceneSingleton<MinigameManager> {
public:
    BOOST_DESCRIBE_CLASS(MinigameManager, (engine::SceneSingleton<MinigameManager>), (), (), ())

    /// The current area, with the index clamped into the list first; null when there is none.
    [[nodiscard]] MiniGameArea* GetCurrentMinigame();
    /// Lists a soldier that reached the current area; a soldier already listed is ignored.
    void AddToMinigame(Soldier& soldier);
    void NextMinigame();
    [[nodiscard]] bool LastMiniGame() const;
    void SoldiersAddToManager();
    void IncreaseExtraPlinkoObject(int amount) { extraPlinkoObject += amount; }
    void AddMinigame(MiniGameArea& minigame);
    void ClearMinigames();

    std::vector<engine::Handle<MiniGameArea>> minigames;
    std::vector<engine::Handle<Soldier>> soldiers;
    int currentMinigameIndex = 0;
    /// Added to the current area's plinko when it starts; dying enemies add their balls to it.
    int extraPlinkoObject = 0;
};

} // namespace game
