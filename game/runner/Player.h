#pragma once
// Player: the per-scene singleton on the moving player object. It holds the two flags other parts
// read: IsObstacleHit (a push-back runs, so the squad must not move) and IsGameStarted (the run has
// started in this scene; the wallet counts the run's money only then). Its contacts with the track's
// tagged objects come with the player contacts.
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

#include <boost/describe/class.hpp>

namespace game {

class PlayerMovement;

class Player : public engine::SceneSingleton<Player> {
public:
    /// The movement component whose speed the speed zones change.
    engine::Handle<PlayerMovement> playerMovement;
    /// Set when GameStart is raised; never cleared within the scene.
    bool IsGameStarted = false;

    /// True while a push-back runs.
    [[nodiscard]] bool IsObstacleHit() const { return isObstacleHit; }

    BOOST_DESCRIBE_CLASS(Player, (engine::SceneSingleton<Player>), (playerMovement), (), ())

protected:
    void OnEnable() override;

    bool isObstacleHit = false;
};

} // namespace game
