/*
 * Turns each tween call into a TweenRecord and hands it to the current world's TweenEngine, which
 * returns the handle. The public functions only choose a kind and pack their arguments; the
 * helpers above them fill the record for plain, one-axis, punch or shake, and jump tweens. No
 * start value is read here: the engine does that when the tween begins, so the target may still
 * move in between. Kill goes the other way and ends what is bound to an object.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenShapes.h"

#include <limits>

namespace engine::Tween {

namespace {

// w stays 0, so a length or sum the engine takes over the whole vec4 counts the three axes alone.
glm::vec4 Pack(const glm::vec3& v) {
    return {v.x, v.y, v.z, 0.0f};
}
glm::vec4 Pack(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// Keeps the target's id, not its address: the engine looks the id up whenever it advances the
// tween and so notices a destroyed transform.
TweenHandle Start(Transform& target, TweenKind kind, const glm::vec4& to, float duration,
                  uint8_t axisMask = 0b111) {
    TweenRecord r;
    r.kind = kind;
    r.target = target.Id();
    r.to = to;
    r.duration = duration;
    r.axisMask = axisMask;
    return TweenEngine::Get().Add(r);
}

// MoveY to 5 gives to = (0, 5, 0, 0) and mask 0b010; when the tween begins, the engine replaces
// the zeros in x and z with the target's own values. axis must be 0, 1 or 2.
TweenHandle Axis(Transform& target, TweenKind kind, int axis, float end, float duration) {
    glm::vec4 to{0.0f};
    to[axis] = end;
    return Start(target, kind, to, duration, static_cast<uint8_t>(1u << axis));
}

// `to` carries an amount here, not an end value. shapeA is the elasticity of a punch or the
// randomness of a shake.
TweenHandle Shape(Transform& target, TweenKind kind, const glm::vec3& amount, float duration, int vibrato,
                  float shapeA) {
    TweenRecord r;
    r.kind = kind;
    r.target = target.Id();
    r.to = Pack(amount);
    r.duration = duration;
    r.segments = TweenShapes::Segments(vibrato, duration);
    r.shapeA = shapeA;
    // Punches draw nothing, so adding one does not shift the random sequence that later shakes
    // see.
    if (kind == TweenKind::ShakePosition || kind == TweenKind::ShakeRotation || kind == TweenKind::ShakeScale)
        r.seed = static_cast<uint32_t>(Rng().Range(0, std::numeric_limits<int>::max()));
    return TweenEngine::Get().Add(r);
}

// Reuses the shape fields: shapeA is the hop height, segments the number of hops.
TweenHandle JumpTo(Transform& target, TweenKind kind, const glm::vec3& end, float height, int jumps,
                   float duration) {
    TweenRecord r;
    r.kind = kind;
    r.target = target.Id();
    r.to = Pack(end);
    r.duration = duration;
    r.shapeA = height;
    // 0 or a negative count still makes one hop.
    r.segments = jumps < 1 ? 1 : jumps;
    return TweenEngine::Get().Add(r);
}

} // namespace

TweenHandle Move(Transform& t, const glm::vec3& end, float d) {
    return Start(t, TweenKind::Position, Pack(end), d);
}
TweenHandle MoveX(Transform& t, float end, float d) {
    return Axis(t, TweenKind::Position, 0, end, d);
}
TweenHandle MoveY(Transform& t, float end, float d) {
    return Axis(t, TweenKind::Position, 1, end, d);
}
TweenHandle MoveZ(Transform& t, float end, float d) {
    return Axis(t, TweenKind::Position, 2, end, d);
}
TweenHandle LocalMove(Transform& t, const glm::vec3& end, float d) {
    return Start(t, TweenKind::LocalPosition, Pack(end), d);
}
TweenHandle LocalMoveX(Transform& t, float end, float d) {
    return Axis(t, TweenKind::LocalPosition, 0, end, d);
}
TweenHandle LocalMoveY(Transform& t, float end, float d) {
    return Axis(t, TweenKind::LocalPosition, 1, end, d);
}
TweenHandle LocalMoveZ(Transform& t, float end, float d) {
    return Axis(t, TweenKind::LocalPosition, 2, end, d);
}

TweenHandle Rotate(Transform& t, const glm::quat& end, float d) {
    return Start(t, TweenKind::Rotation, Pack(end), d);
}
TweenHandle Rotate(Transform& t, const glm::vec3& endDegrees, float d, RotateMode mode) {
    // A quaternion cannot hold whole turns: z 30 to z -750 is a turn of -780 degrees, but as an
    // orientation -750 equals -30, so Shortest turns only 60.
    if (mode == RotateMode::Numeric) return Start(t, TweenKind::RotationEuler, Pack(endDegrees), d);
    return Start(t, TweenKind::Rotation, Pack(EulerToQuat(endDegrees)), d);
}
TweenHandle LocalRotate(Transform& t, const glm::quat& end, float d) {
    return Start(t, TweenKind::LocalRotation, Pack(end), d);
}
TweenHandle LocalRotate(Transform& t, const glm::vec3& endDegrees, float d, RotateMode mode) {
    if (mode == RotateMode::Numeric) return Start(t, TweenKind::LocalRotationEuler, Pack(endDegrees), d);
    return Start(t, TweenKind::LocalRotation, Pack(EulerToQuat(endDegrees)), d);
}
// The record holds the point itself; the engine makes a rotation of it when the tween begins, from
// where the target stands then.
TweenHandle LookAt(Transform& t, const glm::vec3& worldPoint, float d) {
    return Start(t, TweenKind::LookAt, Pack(worldPoint), d);
}

TweenHandle Scale(Transform& t, const glm::vec3& end, float d) {
    return Start(t, TweenKind::Scale, Pack(end), d);
}
TweenHandle Scale(Transform& t, float end, float d) {
    return Scale(t, glm::vec3(end), d);
}

TweenHandle PunchPosition(Transform& t, const glm::vec3& amount, float d, int vibrato, float elasticity) {
    return Shape(t, TweenKind::PunchPosition, amount, d, vibrato, elasticity);
}
TweenHandle PunchRotation(Transform& t, const glm::vec3& amountDegrees, float d, int vibrato,
                          float elasticity) {
    return Shape(t, TweenKind::PunchRotation, amountDegrees, d, vibrato, elasticity);
}
TweenHandle PunchScale(Transform& t, const glm::vec3& amount, float d, int vibrato, float elasticity) {
    return Shape(t, TweenKind::PunchScale, amount, d, vibrato, elasticity);
}

TweenHandle ShakePosition(Transform& t, float d, const glm::vec3& strength, int vibrato, float randomness) {
    return Shape(t, TweenKind::ShakePosition, strength, d, vibrato, randomness);
}
TweenHandle ShakeRotation(Transform& t, float d, const glm::vec3& strengthDegrees, int vibrato,
                          float randomness) {
    return Shape(t, TweenKind::ShakeRotation, strengthDegrees, d, vibrato, randomness);
}
TweenHandle ShakeScale(Transform& t, float d, const glm::vec3& strength, int vibrato, float randomness) {
    return Shape(t, TweenKind::ShakeScale, strength, d, vibrato, randomness);
}

TweenHandle Jump(Transform& t, const glm::vec3& end, float height, int jumps, float d) {
    return JumpTo(t, TweenKind::Jump, end, height, jumps, d);
}
TweenHandle LocalJump(Transform& t, const glm::vec3& end, float height, int jumps, float d) {
    return JumpTo(t, TweenKind::LocalJump, end, height, jumps, d);
}

void Kill(const Object& target, bool complete) {
    // Find, not Get, since Get asserts that a world exists; with no world or no engine there is
    // nothing to end.
    TweenEngine* e = TweenEngine::Find();
    if (!e) return;
    e->KillTweensOf(target, complete);
    // Transform tweens are bound to the transform, so an object's tweens include its transform's.
    if (const auto* go = dynamic_cast<const GameObject*>(&target))
        e->KillTweensOf(go->GetTransform(), complete);
}

} // namespace engine::Tween
