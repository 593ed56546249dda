#pragma once
// engine/tween: one engine for every animated value.
//
// Every function here starts a tween in the current world and returns its handle. The tween starts
// on the next tween phase of the frame (after its delay, if one is set), reading its start value from
// the target at that moment; `duration` is seconds, or units per second after SetSpeedBased().
// Default ease OutQuad, game time, one play-through.
//
//   moveTween = Tween::MoveX(transform, 5.0f, moveSpeed).SetSpeedBased().SetEase(moveEase)
//                   .SetLoops(-1, LoopType::Yoyo);
//   Tween::PunchScale(root, glm::vec3(0.1f), 0.2f, 1, 1.0f).OnComplete([this] { ResetScale(); });
//   Tween::To([this] { return slider->value; }, [this](float v) { slider->value = v; }, 10.0f, 0.15f)
//       .SetLink(*slider);
//
// Transform tweens end quietly (no callbacks, nothing written) once their transform is destroyed;
// value tweens do the same for the object given to SetLink. A value tween's getter and setter must
// stay valid while it runs: link it to the object they reach.
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <type_traits>
#include <utility>

namespace engine {

class Transform;

namespace Tween {

// Position. Move* is world space, LocalMove* the parent's space. The one-axis forms write only their
// axis, so another tween or the game may move the other axes meanwhile.
TweenHandle Move(Transform& target, const glm::vec3& end, float duration);
TweenHandle MoveX(Transform& target, float end, float duration);
TweenHandle MoveY(Transform& target, float end, float duration);
TweenHandle MoveZ(Transform& target, float end, float duration);
TweenHandle LocalMove(Transform& target, const glm::vec3& end, float duration);
TweenHandle LocalMoveX(Transform& target, float end, float duration);
TweenHandle LocalMoveY(Transform& target, float end, float duration);
TweenHandle LocalMoveZ(Transform& target, float end, float duration);

// Rotation. A quaternion end always takes the shorter way. Euler ends (degrees, z-x-y) take the shorter
// way by default; RotateMode::Numeric interpolates the angles themselves, for turns of any size.
// Relative: the end is added to the start (numeric), or applied about the object's own axes (shortest).
TweenHandle Rotate(Transform& target, const glm::quat& end, float duration);
TweenHandle Rotate(Transform& target, const glm::vec3& endDegrees, float duration,
                   RotateMode mode = RotateMode::Shortest);
TweenHandle LocalRotate(Transform& target, const glm::quat& end, float duration);
TweenHandle LocalRotate(Transform& target, const glm::vec3& endDegrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
/// Turns +z toward a world point (read at start), keeping world up up.
TweenHandle LookAt(Transform& target, const glm::vec3& worldPoint, float duration);

// Local scale.
TweenHandle Scale(Transform& target, const glm::vec3& end, float duration);
TweenHandle Scale(Transform& target, float end, float duration);

// Punch: out by `amount` from the start value and back, swinging through the start `vibrato` times a
// second with falling amplitude; elasticity (0..1) is how far the swings pass the start. Ends exactly
// on the start value. Position is local; rotation amounts are Euler degrees about the object's axes.
TweenHandle PunchPosition(Transform& target, const glm::vec3& amount, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
TweenHandle PunchRotation(Transform& target, const glm::vec3& amountDegrees, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
TweenHandle PunchScale(Transform& target, const glm::vec3& amount, float duration, int vibrato = 10,
                       float elasticity = 1.0f);

// Shake: random jolts about the start value, up to `strength` per axis, fading out; randomness in
// degrees (0: back and forth on one line, 180: any way). Draws from engine::Rng() when made, so a run
// with the same seed shakes the same. Ends exactly on the start value.
TweenHandle ShakePosition(Transform& target, float duration, const glm::vec3& strength, int vibrato = 10,
                          float randomness = 90.0f);
TweenHandle ShakeRotation(Transform& target, float duration, const glm::vec3& strengthDegrees,
                          int vibrato = 10, float randomness = 90.0f);
TweenHandle ShakeScale(Transform& target, float duration, const glm::vec3& strength, int vibrato = 10,
                       float randomness = 90.0f);

// Jump: moves to `end` (eased) while hopping `jumps` times, `height` units up (world y for Jump, the
// parent's y for LocalJump). Lands exactly on `end`. Speed-based: distance to `end` / speed seconds.
TweenHandle Jump(Transform& target, const glm::vec3& end, float height, int jumps, float duration);
TweenHandle LocalJump(Transform& target, const glm::vec3& end, float height, int jumps, float duration);

/// Any value behind a getter and a setter: float, int, glm::vec2, glm::vec3, glm::vec4 or engine::Color
/// (a material's, an image's or a text's colour). The getter is read once, at start. Each accessor
/// must fit a tween callback (48 bytes).
template <class T, class Getter, class Setter>
TweenHandle To(Getter&& getter, Setter&& setter, const T& end, float duration);

/// From `from` to `to`, handing each value to `setter` (no getter: the start is given).
template <class T, class Setter>
TweenHandle FromTo(const T& from, const T& to, float duration, Setter&& setter);

/// Ends every tween of this object (its transform's, and those linked to it).
void Kill(const Object& target, bool complete = false);

} // namespace Tween

// ---------------------------------------------------------------- templates

template <class T, class Getter, class Setter>
TweenHandle Tween::To(Getter&& getter, Setter&& setter, const T& end, float duration) {
    using V = TweenValue<T>;
    TweenCallbacks accessors;
    accessors.getter = [g = std::forward<Getter>(getter)]() -> glm::vec4 {
        return V::Pack(static_cast<T>(g()));
    };
    accessors.setter = [s = std::forward<Setter>(setter)](const glm::vec4& v) { s(V::Unpack(v)); };
    TweenRecord r;
    r.kind = TweenKind::Value;
    r.valueType = V::type;
    r.to = V::Pack(end);
    r.duration = duration;
    return TweenEngine::Get().Add(r, &accessors);
}

template <class T, class Setter>
TweenHandle Tween::FromTo(const T& from, const T& to, float duration, Setter&& setter) {
    using V = TweenValue<T>;
    TweenCallbacks accessors;
    accessors.setter = [s = std::forward<Setter>(setter)](const glm::vec4& v) { s(V::Unpack(v)); };
    TweenRecord r;
    r.kind = TweenKind::Value;
    r.valueType = V::type;
    r.fixedFrom = true;
    r.from = V::Pack(from);
    r.to = V::Pack(to);
    r.duration = duration;
    return TweenEngine::Get().Add(r, &accessors);
}

} // namespace engine
