#pragma once
// The engine's own record of one tween (private to engine/tween). Hot data only: the frame walks an
// array of these; callbacks and accessors live apart, in TweenCallbacks, touched only when they fire.
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InplaceFunction.h"

#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

/// What a tween writes, and how it reads its values.
enum class TweenKind : uint8_t {
    Position,           // world position; from/to xyz
    LocalPosition,      // local position; from/to xyz
    Scale,              // local scale; from/to xyz
    Rotation,           // world rotation, the shorter way; from/to quaternions (x, y, z, w)
    LocalRotation,      // local rotation, the shorter way
    RotationEuler,      // world Euler angles, numerically; from/to degrees
    LocalRotationEuler, // local Euler angles, numerically
    LookAt,             // becomes Rotation at start; to xyz is the world point to face
    PunchPosition,      // local position; from = start, to = punch amount
    PunchRotation,      // local rotation; from = start quaternion, to = punch in Euler degrees
    PunchScale,         // local scale
    ShakePosition,      // local position; to = strength per axis
    ShakeRotation,      // local rotation; to = strength in Euler degrees
    ShakeScale,         // local scale
    Jump,               // world position; from/to xyz, arcs of `height`
    LocalJump,          // local position
    Value,              // through the accessors; from/to as many components as valueType says
};

enum class TweenValueType : uint8_t { Float, Int, Vec2, Vec3, Vec4 };

enum class TweenState : uint8_t {
    Waiting, // created, delay not over
    Playing,
    Dead, // ended; the slot is free (or freed at the end of the tick) and the record awaits compaction
};

struct TweenRecord {
    uint32_t slot = 0;
    uint32_t bornTick = 0; // a tween made during a tick first moves on the next one

    TweenState state = TweenState::Waiting;
    TweenKind kind = TweenKind::Value;
    Ease ease = DefaultEase;
    LoopType loopType = LoopType::Restart;
    TweenValueType valueType = TweenValueType::Float;
    uint8_t axisMask = 0b111; // position kinds: which of x, y, z the tween writes
    bool speedBased = false;
    bool realTime = false;
    bool relative = false;
    bool paused = false;
    bool fixedFrom = false; // the start value was given, not read from the target
    bool hasAccessor = false;
    bool hasOnStart = false; // the frame reaches into the cold callbacks only when one is set
    bool hasOnUpdate = false;

    int32_t loops = 1; // -1: endless
    int32_t loop = 0;  // play-throughs finished

    float delay = 0.0f;
    float duration = 0.0f; // until started, the speed when speedBased
    float elapsed = 0.0f;  // seconds into the current play-through

    ObjectId target; // the Transform written (transform kinds)
    ObjectId link;   // any object whose destruction ends the tween

    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};

    // Shape parameters: punch (segments, elasticity), shake (segments, randomness, seed), jump (jumps,
    // height).
    float shapeA = 0.0f;
    int32_t segments = 0;
    uint32_t seed = 0;
};

/// The cold half of a tween: callbacks and, for value tweens, the accessors of the animated value.
struct TweenCallbacks {
    InplaceFunction<void()> onStart;
    InplaceFunction<void()> onUpdate;
    InplaceFunction<void()> onComplete;
    InplaceFunction<glm::vec4()> getter;
    InplaceFunction<void(const glm::vec4&)> setter;

    void Reset() {
        onStart.Reset();
        onUpdate.Reset();
        onComplete.Reset();
        getter.Reset();
        setter.Reset();
    }
};

} // namespace engine
