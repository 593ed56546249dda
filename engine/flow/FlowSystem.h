#pragma once
// FlowSystem: the world's streams, timers and routines, made on first use (FlowSystem::Of(world)).
//
// Where they run in the frame (see World.h for the whole order):
//   FixedStep hooks (before physics): EveryFixedUpdate, once per fixed step.
//   Update hooks (after every component's Update):
//     1. work posted to the main-thread queue,
//     2. subscriptions that end when their component is disabled,
//     3. EveryUpdate, 4. timers and intervals, 5. delays, 6. routines.
//   EndOfFrame hooks (before deferred destroys): EveryEndOfFrame, then routines waiting for EndOfFrame.
// Timers are one contiguous array; nothing here allocates per frame once the lists have grown.
#include "engine/core/World.h"
#include "engine/flow/ListSource.h"
#include "engine/flow/MainThreadQueue.h"
#include "engine/flow/RoutineRunner.h"
#include "engine/flow/TimeMode.h"

#include <memory>

namespace engine {

class FlowSystem final : public WorldService {
public:
    /// Hook order in each phase: before the other engine systems of that phase (physics, tweens).
    static constexpr int HookOrder = -1000;

    explicit FlowSystem(World& world);
    ~FlowSystem() override;

    [[nodiscard]] static FlowSystem& Of(World& world) { return world.Service<FlowSystem>(); }

    [[nodiscard]] World& GetWorld() const { return world; }
    [[nodiscard]] RoutineRunner& Routines() { return routines; }
    /// The queue other threads post to. Shared, so a worker may keep posting after the world has
    /// gone (the work then never runs).
    [[nodiscard]] const std::shared_ptr<MainThreadQueue>& MainThread() const { return mainThread; }

    /// Now on the given clock, in seconds since the world started.
    [[nodiscard]] double Now(TimeMode mode) const;
    /// The frame number (FrameClock::frameCount).
    [[nodiscard]] int64_t Frame() const;

    // Attach points for subscriptions (used by Stream::Subscribe).
    detail::Link AttachEveryUpdate(detail::Receiver& r) { return everyUpdate.Attach(&r); }
    detail::Link AttachEveryFixedUpdate(detail::Receiver& r) { return everyFixedUpdate.Attach(&r); }
    detail::Link AttachEveryEndOfFrame(detail::Receiver& r) { return everyEndOfFrame.Attach(&r); }
    /// Fires dueSeconds from now, then every periodSeconds (period < 0: once, then completes;
    /// period 0: every frame).
    detail::Link AttachTimer(detail::Receiver& r, double dueSeconds, double periodSeconds, TimeMode mode);
    detail::Link AttachTicker(detail::Ticker& t) { return tickers.Attach(&t); }
    /// Tells w (with tag) once owner is no longer active and enabled, or is gone.
    detail::Link Watch(detail::Watcher& w, Component& owner, int tag);

    [[nodiscard]] size_t TimerCount() const { return timers.list.Count(); }
    [[nodiscard]] size_t EveryUpdateCount() const { return everyUpdate.list.Count(); }

private:
    struct TimerEntry {
        detail::Receiver* receiver = nullptr;
        double due = 0.0;
        double period = -1.0;
        TimeMode mode = TimeMode::Game;
    };
    struct WatchEntry {
        detail::Watcher* watcher = nullptr;
        Handle<Component> owner;
        uint32_t ownerDisables = 0;
        int tag = 0;
    };

    void RunFixedStep();
    void RunUpdate();
    void RunEndOfFrame();
    void RunWatches();
    void RunTimers();
    static void Emit(detail::ListSource<detail::Receiver*>& list);

    World& world;
    RoutineRunner routines;
    std::shared_ptr<MainThreadQueue> mainThread;
    detail::ListSource<detail::Receiver*> everyUpdate;
    detail::ListSource<detail::Receiver*> everyFixedUpdate;
    detail::ListSource<detail::Receiver*> everyEndOfFrame;
    detail::ListSource<TimerEntry> timers{256};
    detail::ListSource<detail::Ticker*> tickers;
    detail::ListSource<WatchEntry> watches{256};
    World::HookId hooks[3] = {};
};

} // namespace engine
