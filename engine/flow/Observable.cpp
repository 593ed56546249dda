/*
 * Builds stream recipes by filling in a SourcePlan; no clock is read here. Frame sources set just
 * the kind, while timers also carry a due time, a period and a clock.
 */
#include "engine/flow/Observable.h"

#include <algorithm>

namespace engine::Observable {

namespace {
Stream<Unit> From(detail::SourceKind kind) {
    detail::SourcePlan s;
    s.kind = kind;
    return Stream<Unit>(std::move(s));
}
Stream<Unit> MakeTimer(float due, double period, TimeMode mode) {
    detail::SourcePlan s;
    s.kind = detail::SourceKind::Timer;
    s.due = std::max(0.0f, due);
    s.period = period;
    s.mode = mode;
    return Stream<Unit>(std::move(s));
}
} // namespace

Stream<Unit> EveryUpdate() {
    return From(detail::SourceKind::EveryUpdate);
}
Stream<Unit> EveryFixedUpdate() {
    return From(detail::SourceKind::EveryFixedUpdate);
}
Stream<Unit> EveryEndOfFrame() {
    return From(detail::SourceKind::EveryEndOfFrame);
}
Stream<Unit> Timer(float seconds, TimeMode mode) {
    return MakeTimer(seconds, -1.0, mode);
}
Stream<Unit> Timer(float dueSeconds, float periodSeconds, TimeMode mode) {
    // A negative period marks a one-shot timer, as in the overload above, so it is clamped: -2
    // becomes 0, a tick every frame.
    return MakeTimer(dueSeconds, std::max(0.0f, periodSeconds), mode);
}
Stream<Unit> Interval(float periodSeconds, TimeMode mode) {
    const float period = std::max(0.0f, periodSeconds);
    return MakeTimer(period, period, mode);
}

} // namespace engine::Observable
