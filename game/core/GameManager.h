#pragma once
// GameManager: the run state (started, ended), a singleton data asset. Being an asset it outlives
// scene reloads: after a finished run IsGameEnded stays true until the next StartGame.
#include "engine/core/SingletonAsset.h"

#include <boost/describe/class.hpp>

namespace game {

class GameManager final : public engine::SingletonAsset<GameManager> {
public:
    [[nodiscard]] bool IsGameStarted() const { return isGameStarted; }
    [[nodiscard]] bool IsGameEnded() const { return isGameEnded; }

    /// Raises GameStart, then marks the run started and not ended. No guard: each call raises.
    void StartGame();
    /// Ends the run as won (GameWon, then GameEnd), once per run; later calls do nothing until the
    /// next StartGame. Handlers still see the previous flags.
    void WinGame();
    /// Ends the run as lost (GameLost, then GameEnd), once per run.
    void LoseGame();
    /// Marks an era as passed in this scene (YearManager.YearPassed), then ends the run as won. It
    /// raises no NextYear and does not change the era.
    void NextYear();

    BOOST_DESCRIBE_CLASS(GameManager, (engine::SingletonAsset<GameManager>), (), (), ())

private:
    void EndRun(bool won);

    bool isGameStarted = false;
    bool isGameEnded = false;
    // Set while the ending events are being raised, so a handler that ends the run again (the last
    // soldier leaving inside a GameWon handler) cannot end it twice.
    bool ending = false;
};

} // namespace game
