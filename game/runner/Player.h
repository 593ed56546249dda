#pragma once
// Player: the per-scene singleton on the moving player object. Its trigger volume turns contacts with
// the track's tagged objects into the run's events: an obstacle pushes the whole squad back (and
// loses a part), a speed zone changes the forward speed while the squad is on it, and the minigame
// zone, the finish line and the era gate raise their game events. It holds the two flags other parts
// read: IsObstacleHit (a push-back runs, so the squad neither moves nor takes another push-back) and
// IsGameStarted (the run has started in this scene; the wallet counts the run's money only then).
//
// The volume: a trigger collider on the player object, or on a child tagged "Player" (the sliding
// root, so the volume follows the steering) under a kinematic Rigidbody on the player object.
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/StateRegistry.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>

namespace engine {
class Collider;
}

namespace game {

class PlayerMovement;

class Player : public engine::SceneSingleton<Player> {
public:
    /// Where the money texts of a pickup appear, above the pickup.
    static constexpr float PlusMoneyHeight = 4.0f;

    /// The movement component whose speed the speed zones change.
    engine::Handle<PlayerMovement> playerMovement;
    /// Set when GameStart is raised; never cleared within the scene.
    bool IsGameStarted = false;

    /// True while a push-back runs.
    [[nodiscard]] bool IsObstacleHit() const { return isObstacleHit; }

    BOOST_DESCRIBE_CLASS(Player, (engine::SceneSingleton<Player>), (playerMovement), (), ())

    // Contact handlers, each given the other body's collider. A body entering the volume goes through
    // the first five, in this order; SpeedObstacleExit runs when a body leaves.

    /// An Obstacle component loses a part (whatever the tag); a body tagged "Obstacle" pushes the
    /// squad back. Neither while a push-back runs.
    void ObstacleHit(engine::Collider& other);
    /// "Minigame": switches that body's collider off, so the zone fires once, and raises MinigameEnter.
    void MinigameHit(engine::Collider& other);
    /// "SpeedObstacle": adds the band's speed to the squad's current speed.
    void OnSpeedObstacle(engine::Collider& other);
    /// "Finish": raises ReachedFinish.
    void ReachedFinish(engine::Collider& other);
    /// "YearGate": raises NextYear, then ends the run as won.
    void YearGate(engine::Collider& other);
    /// "SpeedObstacle": the speed back to ForwardSpeed.
    void SpeedObstacleExit(engine::Collider& other);

    /// The push-back for an enemy bullet that reached the last soldier; no tag test. Ignored while a
    /// push-back runs.
    void EnemyBulletHit(engine::Collider& other);

    // For trigger-event components in content; the player's own volume does not call them.

    /// "FinishObject": ends the run as won.
    void FinishHit(engine::Collider& other);
    /// "Money": pays GameConfig::FinishMoneyValue with its effects and takes the coin off the track.
    void OnTakeMoney(engine::Collider& other);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool isObstacleHit = false;

private:
    void PushBack(engine::Collider& other);

    engine::TweenHandle pushBack;
    // Merges with the movement's "Player" entry in the state dump.
    engine::StatePublication published;
};

} // namespace game
