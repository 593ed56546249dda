#pragma once
// TweenHandle: a weak reference to one running tween. 8 bytes, owns nothing, free to copy and keep.
// Once its tween has ended (finished, completed, killed, or its target destroyed) the handle reads as
// inactive for good and every call on it does nothing, so killing a finished tween is always safe.
//
//   punchTween.Kill(true);   // a running punch lands on its end at once
//   punchTween = Tween::PunchScale(root, glm::vec3(0.25f), 0.25f).OnComplete([this] { Restore(); });
#include "engine/tween/Ease.h"
#include "engine/tween/InplaceFunction.h"

#include <cstdint>

namespace engine {

class Object;

/// A tween callback: any callable that fits in 48 bytes (capture `this`, a handle, a few values).
using TweenCallback = InplaceFunction<void()>;

class TweenHandle {
public:
    TweenHandle() = default;

    /// True from creation until the tween ends (while waiting out its delay too).
    [[nodiscard]] bool IsActive() const;
    /// Active, past its delay and not paused.
    [[nodiscard]] bool IsPlaying() const;

    /// Ends the tween. complete = true: jumps to the end value and runs the completion callback;
    /// false: stops where it stands, no callback. Does nothing on an ended tween.
    void Kill(bool complete = false);
    /// Jumps to the end value, runs the completion callback and ends. Endless loops end on the end of
    /// the play-through under way. Does nothing on an ended tween.
    void Complete();
    void Pause();
    void Play();

    // Settings. Each returns the handle, for chaining; on an ended tween each does nothing.
    // Delay, speed, relative and real time take effect only before the tween has started.

    TweenHandle& SetEase(Ease ease);
    /// Seconds before the tween starts; its start value is read when the delay is over.
    TweenHandle& SetDelay(float seconds);
    /// Play-throughs in all (1: once); -1 loops until killed. The delay runs once, before the first.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Reads the tween's duration as a speed: units per second (degrees per second for rotations,
    /// colour units per second for colours). The duration becomes distance / speed when it starts.
    /// Punch and shake ignore it.
    TweenHandle& SetSpeedBased(bool speedBased = true);
    /// The end value is an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    /// Counts real (unscaled) time instead of game time: the time scale neither speeds nor pauses it.
    TweenHandle& SetRealTime(bool realTime = true);
    /// Ends the tween quietly (no callbacks, the target untouched) once `object` is destroyed.
    /// Transform tweens are already bound to their transform.
    TweenHandle& SetLink(const Object& object);

    /// Runs once when the tween starts (after its delay).
    TweenHandle& OnStart(TweenCallback callback);
    /// Runs every frame the tween moves, after the value has been written.
    TweenHandle& OnUpdate(TweenCallback callback);
    /// Runs once when the tween reaches its end, or when it is completed early.
    TweenHandle& OnComplete(TweenCallback callback);

    /// Seconds of one play-through (known once started when speed-based); 0 on an ended tween.
    [[nodiscard]] float Duration() const;

    [[nodiscard]] uint32_t Index() const { return index; }
    [[nodiscard]] uint32_t Generation() const { return generation; }
    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class TweenEngine;
    TweenHandle(uint32_t index, uint32_t generation) : index(index), generation(generation) {}

    uint32_t index = 0;
    uint32_t generation = 0; // 0 is never live
};

} // namespace engine
