#pragma once
// The frame and time sources of streams. Each returns a recipe (see Stream.h); nothing starts until
// it is subscribed. Ticks go out in the frame phases described in FlowSystem.h. Timers start counting
// when subscribed and fire in the first Update hooks whose clock has reached their time; an interval
// that falls behind (a long frame) ticks as often as its period went by, at most 64 times a frame.
#include "engine/flow/Stream.h"
#include "engine/flow/Subject.h"
#include "engine/flow/TimeMode.h"
#include "engine/flow/Unit.h"

namespace engine::Observable {

/// Ticks once a frame, after components' Update.
[[nodiscard]] Stream<Unit> EveryUpdate();
/// Ticks once per fixed step, after components' FixedUpdate and before physics.
[[nodiscard]] Stream<Unit> EveryFixedUpdate();
/// Ticks once a frame at its end, before deferred destroys.
[[nodiscard]] Stream<Unit> EveryEndOfFrame();
/// Ticks once, `seconds` after subscribing, then completes.
[[nodiscard]] Stream<Unit> Timer(float seconds, TimeMode mode = TimeMode::Game);
/// Ticks `dueSeconds` after subscribing, then every `periodSeconds` (0: every frame).
[[nodiscard]] Stream<Unit> Timer(float dueSeconds, float periodSeconds, TimeMode mode = TimeMode::Game);
/// Ticks every `periodSeconds` (0: every frame), the first one a period after subscribing.
[[nodiscard]] Stream<Unit> Interval(float periodSeconds, TimeMode mode = TimeMode::Game);

} // namespace engine::Observable
