#include "engine/flow/FlowSystem.h"

#include "engine/core/Component.h"
#include "engine/flow/Unit.h"

#include <algorithm>

namespace engine {

namespace {
const Unit tick{};
// Frame deltas are floats summed into doubles: a timer due at exactly the accumulated time must not
// slip a frame over the last bit.
constexpr double TimeSlack = 1e-6;
// A long hitch on the real clock must not turn into hundreds of ticks in one frame.
constexpr int MaxTicksPerFrame = 64;
} // namespace

FlowSystem::FlowSystem(World& w) : world(w), routines(w), mainThread(std::make_shared<MainThreadQueue>()) {
    hooks[0] = world.AddFrameHook(FramePhase::FixedStep, HookOrder, [this] { RunFixedStep(); });
    hooks[1] = world.AddFrameHook(FramePhase::Update, HookOrder, [this] { RunUpdate(); });
    hooks[2] = world.AddFrameHook(FramePhase::EndOfFrame, HookOrder, [this] { RunEndOfFrame(); });
}

FlowSystem::~FlowSystem() {
    for (World::HookId id : hooks)
        world.RemoveFrameHook(id);
    routines.StopEverything();
    // Whatever still listens hears that its source has gone, so it never reaches back in here.
    std::vector<detail::Receiver*> receivers;
    everyUpdate.list.TakeAll(receivers);
    everyFixedUpdate.list.TakeAll(receivers);
    everyEndOfFrame.list.TakeAll(receivers);
    std::vector<TimerEntry> pendingTimers;
    timers.list.TakeAll(pendingTimers);
    for (const TimerEntry& t : pendingTimers)
        receivers.push_back(t.receiver);
    std::vector<detail::Ticker*> pendingTickers;
    tickers.list.TakeAll(pendingTickers);
    std::vector<WatchEntry> pendingWatches;
    watches.list.TakeAll(pendingWatches);
    for (detail::Receiver* r : receivers)
        r->OnSourceGone();
    for (detail::Ticker* t : pendingTickers)
        t->TickerGone();
    for (const WatchEntry& w : pendingWatches)
        w.watcher->WatchGone();
}

double FlowSystem::Now(TimeMode mode) const {
    const FrameClock& c = world.Clock();
    return mode == TimeMode::Real ? c.unscaledTime : c.time;
}

int64_t FlowSystem::Frame() const {
    return world.Clock().frameCount;
}

detail::Link FlowSystem::AttachTimer(detail::Receiver& r, double dueSeconds, double periodSeconds,
                                     TimeMode mode) {
    return timers.Attach({&r, Now(mode) + std::max(0.0, dueSeconds), periodSeconds, mode});
}

detail::Link FlowSystem::Watch(detail::Watcher& w, Component& owner, int tag) {
    return watches.Attach({&w, Handle<Component>(owner), owner.DisableCount(), tag});
}

void FlowSystem::Emit(detail::ListSource<detail::Receiver*>& source) {
    auto& list = source.list;
    list.Walk([&](size_t i) { list.At(i).value->OnNext(&tick); });
}

void FlowSystem::RunFixedStep() {
    Emit(everyFixedUpdate);
}

void FlowSystem::RunUpdate() {
    mainThread->RunPending();
    RunWatches();
    Emit(everyUpdate);
    RunTimers();
    auto& t = tickers.list;
    t.Walk([&](size_t i) { t.At(i).value->Tick(); });
    routines.RunUpdate();
}

void FlowSystem::RunEndOfFrame() {
    Emit(everyEndOfFrame);
    routines.RunEndOfFrame();
}

void FlowSystem::RunWatches() {
    auto& list = watches.list;
    list.Walk([&](size_t i) {
        auto& item = list.At(i);
        Component* owner = item.value.owner.Get();
        if (owner && owner->IsActiveAndEnabled() && owner->DisableCount() == item.value.ownerDisables) return;
        const WatchEntry entry = item.value;
        list.Remove(list.TokenAt(i));
        entry.watcher->OwnerLost(entry.tag);
    });
}

void FlowSystem::RunTimers() {
    auto& list = timers.list;
    list.Walk([&](size_t i) {
        for (int ticks = 0;; ++ticks) {
            // Re-read each time: a callback may add timers (moving the array) or end this one.
            auto& item = list.At(i);
            if (!item.alive) return;
            TimerEntry& t = item.value;
            const double now = Now(t.mode);
            if (now + TimeSlack < t.due) return;
            detail::Receiver* r = t.receiver;
            if (t.period < 0.0) {
                list.Remove(list.TokenAt(i));
                r->OnLast(&tick);
                return;
            }
            if (t.period == 0.0) {
                // Period 0 ticks once a frame: due again as soon as the clock moves on.
                t.due = now + 2 * TimeSlack;
                r->OnNext(&tick);
                return;
            }
            if (ticks >= MaxTicksPerFrame) {
                t.due = now + t.period;
                return;
            }
            // Keep to the schedule, catching up when a frame was longer than the period.
            t.due += t.period;
            r->OnNext(&tick);
        }
    });
}

} // namespace engine
