#pragma once
// The closed list of things that happen in a run. Components never call each other to announce
// them: they raise one of these on the EventManager bus, and whoever cares subscribes.
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string_view>

namespace game {

enum class GameEvent : int {
    GameStart,                     ///< the run begins (first touch)
    GameWon,                       ///< the run is won
    GameLost,                      ///< the run is lost
    GameEnd,                       ///< the run is over, after GameWon or GameLost
    LevelLoaded,                   ///< the level template has been spawned
    UpgradePurchased,              ///< any persistent upgrade was bought (after its own event)
    BarUpgradePurchased,           ///< the capacity-bar upgrade was bought
    SoldierCountUpgradePurchased,  ///< the soldier-count upgrade was bought
    SoldierEvolveUpgradePurchased, ///< the soldier-evolve upgrade was bought
    WheelLuckUpgradePurchased,     ///< the wheel-luck upgrade was bought
    MinigameEnter,                 ///< the squad entered the minigame area
    MinigameExit,                  ///< the minigame is over
    ReachedFinish,                 ///< the squad crossed the finish
    CapacityValueIncreased,        ///< the capacity bar's value grew
    CapacityLevelUp,               ///< the capacity bar reached its next level
    GateEnter,                     ///< the squad took a gate, a gift box or a gate-like plinko reward
    NextYear,                      ///< the squad passed an era gate
    YearPassed,                    ///< the era has been advanced and stored
    AllSoldiersEvolve,             ///< a plinko reward evolves every soldier
    PlinkoCompleted,               ///< the plinko board is done
    CapacityReward,                ///< a plinko reward raises the capacity bar
    PlinkoStarted,                 ///< the plinko cup started dropping balls
};

BOOST_DESCRIBE_ENUM(GameEvent, GameStart, GameWon, GameLost, GameEnd, LevelLoaded, UpgradePurchased,
                    BarUpgradePurchased, SoldierCountUpgradePurchased, SoldierEvolveUpgradePurchased,
                    WheelLuckUpgradePurchased, MinigameEnter, MinigameExit, ReachedFinish,
                    CapacityValueIncreased, CapacityLevelUp, GateEnter, NextYear, YearPassed,
                    AllSoldiersEvolve, PlinkoCompleted, CapacityReward, PlinkoStarted)

// The values run from 0 without gaps, so the count is the number of described names.
inline constexpr int GameEventCount =
    static_cast<int>(boost::mp11::mp_size<boost::describe::describe_enumerators<GameEvent>>::value);

/// The event's name as written in content, scripts and traces ("GameStart"); "" when out of range.
[[nodiscard]] std::string_view GameEventName(GameEvent event);
/// Parses a name; false when it names no event.
[[nodiscard]] bool ParseGameEvent(std::string_view name, GameEvent& out);

} // namespace game
