#pragma once
// Routine: a coroutine run by the frame on the main thread, owned by a component.
//
//   Routine Bullet::Flight() {
//       while (travelled < range) {
//           Step();
//           co_await NextFrame();
//       }
//       GetGameObject().SetActive(false);
//   }
//   flight = StartRoutine(*this, Flight());
//
// Calling a routine function only makes its frame; StartRoutine runs it at once up to its first wait.
// A routine may co_await another routine: the inner one runs at once and the outer goes on when it
// ends. Frames come from the FramePool, so starting a routine on a hot path does not call the heap.
// An exception thrown inside a routine goes out of the call that resumed it.
#include "engine/flow/FramePool.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class RoutineRunner;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        /// Set when started: the runner and the record of the outermost routine.
        RoutineRunner* runner = nullptr;
        uint32_t slot = 0;
        /// The routine awaiting this one, when nested.
        std::coroutine_handle<> parent;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const { throw; }

        static void* operator new(size_t size) { return detail::FramePool::Allocate(size); }
        static void operator delete(void* frame, size_t size) noexcept {
            detail::FramePool::Free(frame, size);
        }
    };

    /// Awaiting a routine runs it to its end before the awaiting one goes on.
    struct NestedAwaiter {
        Handle child;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        NestedAwaiter(Handle h) : child(h) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Has a frame that has not been handed to a runner.
    [[nodiscard]] bool IsValid() const { return static_cast<bool>(handle); }

    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter(std::exchange(handle, {})); }

    /// Hands the frame over (the runner owns it from then on).
    [[nodiscard]] Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

} // namespace engine
