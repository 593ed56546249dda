#pragma once
// What a routine can co_await. Every wait resumes at the earliest in the next frame, in the Update
// hooks (after components' Update); EndOfFrame resumes in the EndOfFrame hooks.
//
//   co_await NextFrame();              the next frame
//   co_await Seconds(0.5f);            half a second of game time (stretches with the time scale; 0 pauses
//   it) co_await RealSeconds(1.1f);        real time: unaffected by the time scale co_await EndOfFrame(); the
//   end of this frame (of the next when asked for during it) co_await Until([&] { return n > 3; });  checked
//   once a frame; true at once does not wait co_await OtherRoutine();           runs it now; goes on when it
//   ends
#include "engine/flow/Routine.h"
#include "engine/flow/RoutineRunner.h"

#include <cassert>
#include <type_traits>

namespace engine {

namespace detail {

inline RoutineRunner& RunnerOf(Routine::Handle h) {
    assert(h.promise().runner && "a routine waits only once started with StartRoutine");
    return *h.promise().runner;
}

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineRunner& r = RunnerOf(h);
        r.Suspend(h.promise(), h, r.NextFrameWait());
    }
    void await_resume() const noexcept {}
};

struct TimeAwaiter {
    double seconds;
    TimeMode mode;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineRunner& r = RunnerOf(h);
        r.Suspend(h.promise(), h, r.TimeWait(seconds, mode));
    }
    void await_resume() const noexcept {}
};

struct EndOfFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineRunner& r = RunnerOf(h);
        r.Suspend(h.promise(), h, r.EndOfFrameWait());
    }
    void await_resume() const noexcept {}
};

template <class F> struct UntilAwaiter {
    F predicate;
    bool await_ready() { return static_cast<bool>(predicate()); }
    void await_suspend(Routine::Handle h) {
        RoutineRunner& r = RunnerOf(h);
        RoutineWait w = r.NextFrameWait();
        w.kind = WaitKind::Until;
        // The awaiter lives in the routine's frame for as long as the routine waits on it.
        w.check = [](void* p) { return static_cast<bool>((*static_cast<F*>(p))()); };
        w.context = &predicate;
        r.Suspend(h.promise(), h, w);
    }
    void await_resume() const noexcept {}
};

} // namespace detail

/// Waits for the next frame.
[[nodiscard]] inline detail::NextFrameAwaiter NextFrame() {
    return {};
}
/// Waits `seconds` of game time.
[[nodiscard]] inline detail::TimeAwaiter Seconds(float seconds) {
    return {seconds, TimeMode::Game};
}
/// Waits `seconds` of real time.
[[nodiscard]] inline detail::TimeAwaiter RealSeconds(float seconds) {
    return {seconds, TimeMode::Real};
}
/// Waits `seconds` on the given clock.
[[nodiscard]] inline detail::TimeAwaiter WaitFor(float seconds, TimeMode mode) {
    return {seconds, mode};
}
/// Waits for the end of the frame.
[[nodiscard]] inline detail::EndOfFrameAwaiter EndOfFrame() {
    return {};
}
/// Waits until predicate() is true; it is checked once a frame.
template <class F> [[nodiscard]] detail::UntilAwaiter<std::decay_t<F>> Until(F&& predicate) {
    return {std::forward<F>(predicate)};
}

} // namespace engine
