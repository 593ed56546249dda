#pragma once
// PlinkoCup: the cup at the top of a plinko board. From PlinkoActivate on it follows the player's
// horizontal drag (local x within [-3, 1]); the first drag tilts it, starts the board's countdown,
// ends the tutorial on the game's first level, raises PlinkoStarted and pours its objects one by one (the
// first 0.7 s after the drag, then every spawnDelay, game time). MinigameExit stops the steering and the
// pouring; objects not yet poured stay.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/flow/Subscription.h"
#include "engine/input/FingerFilter.h"
#include "engine/tween/TweenHandle.h"

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace engine {
struct Finger;
class Text3D;
class Transform;
} // namespace engine

namespace game {

class Plinko;

class PlinkoCup final : public engine::Component {
public:
    /// The cup's local x stays within these.
    static constexpr float MinX = -3.0f;
    static constexpr float MaxX = 1.0f;
    /// The tilt that pours: local angles and seconds; pouring starts when it ends.
    static constexpr float TiltAngleZ = -90.0f;
    static constexpr float TiltDuration = 0.5f;
    /// Squared screen movement below which a frame counts as no drag.
    static constexpr float NoDragSquared = 1e-10f;

    /// The cup's model, tilted to pour.
    engine::Handle<engine::Transform> cup;
    /// Where objects leave the cup.
    engine::Handle<engine::Transform> spawnPoint;
    /// Seconds (game time) between two poured objects.
    float spawnDelay = 0.2f;
    /// Shows the objects left in the cup.
    engine::Handle<engine::Text3D> ballText;
    engine::Handle<Plinko> plinko;
    /// Which fingers steer: all but those that began over the interface.
    engine::FingerFilter use{.ignoreStartedOverGui = true, .keepLifted = true};
    BOOST_DESCRIBE_CLASS(PlinkoCup, (engine::Component), (cup, spawnPoint, spawnDelay, ballText, plinko), (),
                         ())

    /// The cup follows the fingers every frame, waiting for a first drag again.
    void StartMove();
    /// Steering and pouring off; objects not yet poured stay in the cup.
    void StopMove();
    /// One frame of steering.
    void MoveHorizontal();
    /// local x += delta.x x GameConfig::PlinkoSensivity x frame time, clamped to [MinX, MaxX].
    void Translate(glm::vec2 delta);
    /// Tilts the cup and pours objectCount objects, the first TiltDuration + spawnDelay from now.
    void StartSpawningObjects();
    /// One object from the pool at the spawn point; one fewer in the cup.
    void SpawnPlinkoObject();
    void SetBallText();
    /// Both counts := count.
    void SetObjectCount(int count);
    /// The tilt alone.
    void CupRotateAnim();

    [[nodiscard]] int ObjectCount() const { return objectCount; }
    [[nodiscard]] int ObjectCurrentCount() const { return objectCurrentCount; }
    /// Objects poured in this game.
    [[nodiscard]] int Poured() const { return poured; }
    [[nodiscard]] bool MoveEnabled() const { return moveEnable; }
    [[nodiscard]] bool FirstTouchDetected() const { return firstTouchDetected; }
    [[nodiscard]] bool IsPouring() const { return spawnDisposable.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// On the first level of the first era, the first drag ends the plinko tutorial.
    void CompleteTutorial();

    glm::vec2 screenDelta{0.0f};
    engine::Subscription moveDisposable;
    engine::Subscription spawnDisposable;
    engine::TweenHandle tiltTween;
    std::vector<const engine::Finger*> fingers;
    bool moveEnable = false;
    bool firstTouchDetected = false;
    int objectCount = 0;
    int objectCurrentCount = 0;
    int poured = 0;
};

} // namespace game
