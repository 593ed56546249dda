/*
 * Runs coroutine routines in step with the frame, keeping one record per started routine that
 * holds the outermost coroutine, the innermost one and what it waits for. Starting a routine
 * resumes it at once; it runs until an awaiter stores a wait through Suspend or the outermost
 * coroutine ends. The two frame phases then walk the running list, drop routines whose owner no
 * longer holds, and resume those that are due. Resuming runs game code that may start or stop
 * other routines and move the record array, so records are looked up again by slot afterwards.
 * Finish bumps the generation, which makes old handles stale, and a slot still in the list is not
 * reused until Compact.
 */
#include "engine/flow/RoutineRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/flow/FlowSystem.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
// Seconds by which a time wait may come due early, so rounding in the clock does not cost a frame:
// with due at 10.5, a clock of 10.4999995 already passes.
constexpr double TimeSlack = 1e-6; // see FlowSystem.cpp
}

// ---------------------------------------------------------------- the coroutine's own steps

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        // The record must point at the parent before control moves there. The child's frame stays
        // suspended here until the NestedAwaiter in the parent's frame destroys it.
        if (p.runner) p.runner->ChildDone(p.slot, p.parent);
        return p.parent;
    }
    if (p.runner) p.runner->RootDone(p.slot);
    // Nothing is left to continue, so control returns to Resume, which sees the done mark and
    // destroys the frame.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& outer = parent.promise();
    promise_type& inner = child.promise();
    // Sharing the outer routine's slot lets a wait at any nesting depth land in the one record
    // that the frame checks.
    inner.runner = outer.runner;
    inner.slot = outer.slot;
    inner.parent = parent;
    return child;
}

// ---------------------------------------------------------------- runner

RoutineRunner::RoutineRunner(World& w) : world(w) {
    records.reserve(256);
    running.reserve(256);
    freeSlots.reserve(256);
    pendingFree.reserve(256);
}

RoutineRunner::~RoutineRunner() {
    StopEverything();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    // Release empties the Routine, so from here each early exit has to destroy the frame itself.
    Routine::Handle h = routine.Release();
    if (!h || tearingDown) {
        if (h) h.destroy();
        return {};
    }
    if (!owner.IsActiveAndEnabled()) {
        Log::Error("StartRoutine: '" + owner.GetGameObject().GetName() +
                       "' is not active and enabled, so the routine does not run. Start routines from "
                       "OnEnable or Start, or activate the object first.",
                   &owner);
        h.destroy();
        return {};
    }
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(records.size());
        records.emplace_back();
    }
    Record& r = records[slot];
    // The generation is left as Finish set it; resetting it on reuse would let old handles match
    // the new routine.
    r.owner = Handle<Component>(owner);
    // Read before the first run, so a disable caused by the routine's own opening code also ends
    // it.
    r.ownerDisables = owner.DisableCount();
    r.root = h;
    r.leaf = h;
    r.wait = {};
    r.inUse = true;
    r.listed = false;
    r.running = false;
    r.done = false;
    r.stopAsked = false;
    h.promise().runner = this;
    h.promise().slot = slot;
    ++live;
    const RoutineHandle handle{slot, r.generation};

    Resume(slot);
    Record& after = records[slot];
    // Both tests are needed: a destructor run by Finish may start another routine that takes this
    // slot, leaving it in use under a newer generation.
    if (!after.inUse || after.generation != handle.generation) return {}; // ended before its first wait
    after.listed = true;
    // Listed only after the first run, so routines started during that run come earlier in the
    // list.
    running.push_back(slot);
    return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (handle.IsNull() || handle.slot >= records.size()) return;
    Record& r = records[handle.slot];
    if (!r.inUse || r.generation != handle.generation) return;
    // A frame cannot be destroyed while it runs: it ends at its next wait.
    if (r.running)
        r.stopAsked = true;
    else
        Finish(handle.slot);
}

void RoutineRunner::StopAll(const Component& owner) {
    const ObjectId id = owner.Id();
    for (uint32_t slot = 0; slot < records.size(); ++slot) {
        const Record& r = records[slot];
        if (r.inUse && r.owner.Id() == id) Stop({slot, r.generation});
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    if (handle.IsNull() || handle.slot >= records.size()) return false;
    const Record& r = records[handle.slot];
    // A routine asked to stop already reads as not running, though its code continues to its next
    // wait.
    return r.inUse && r.generation == handle.generation && !r.stopAsked;
}

void RoutineRunner::RunUpdate() {
    RunPhase(Phase::Update);
}

void RoutineRunner::RunEndOfFrame() {
    endOfFrameRan = world.Clock().frameCount;
    RunPhase(Phase::EndOfFrame);
}

void RoutineRunner::RunPhase(Phase phase) {
    if (dirty && walking == 0) Compact();
    ++walking;
    // Routines started during the walk are appended past this count and first looked at in a later
    // phase.
    const size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = running[i];
        const Record& r = records[slot];
        if (!r.inUse || r.running) continue;
        if (!OwnerHolds(r)) {
            Finish(slot);
            continue;
        }
        if (!Due(slot, phase)) continue;
        // An Until predicate is the game's code: it may have stopped the routine or hidden its owner.
        if (!records[slot].inUse) continue;
        if (!OwnerHolds(records[slot])) {
            Finish(slot);
            continue;
        }
        Resume(slot);
    }
    --walking;
    if (dirty && walking == 0) Compact();
}

bool RoutineRunner::OwnerHolds(const Record& r) {
    const Component* owner = r.owner.Get();
    // The count catches an owner disabled and enabled again between two checks: it looks active,
    // but a count gone from 2 to 3 ends the routine.
    return owner && owner->IsActiveAndEnabled() && owner->DisableCount() == r.ownerDisables;
}

bool RoutineRunner::Due(uint32_t slot, Phase phase) {
    const FrameClock& c = world.Clock();
    // Copied, because a predicate that starts routines may move the array while the wait is still
    // being read.
    const detail::RoutineWait w = records[slot].wait;
    if (c.frameCount < w.frame) return false;
    if (phase == Phase::EndOfFrame) return w.kind == detail::WaitKind::EndOfFrame;
    switch (w.kind) {
    case detail::WaitKind::Frame:
        return true;
    case detail::WaitKind::Time:
        return (w.mode == TimeMode::Real ? c.unscaledTime : c.time) + TimeSlack >= w.due;
    case detail::WaitKind::Until:
        return CheckUntil(slot, w);
    default:
        return false;
    }
}

bool RoutineRunner::CheckUntil(uint32_t slot, const detail::RoutineWait& w) {
    // The predicate lives in the routine's frame: a stop asked from inside it waits until it returns,
    // as a stop from inside the routine waits for its next wait.
    records[slot].running = true;
    const bool met = w.check(w.context);
    Record& after = records[slot]; // the predicate may have started routines and moved the array
    after.running = false;
    if (after.stopAsked) {
        Finish(slot);
        return false;
    }
    return met;
}

void RoutineRunner::Resume(uint32_t slot) {
    Record& r = records[slot];
    if (!r.inUse) return;
    r.running = true;
    // Cleared before resuming, since the coroutine stores its next wait during the call; clearing
    // afterwards would erase it.
    r.wait = {};
    const std::coroutine_handle<> leaf = r.leaf;
    leaf.resume();
    Record& after = records[slot]; // the routine may have started others and moved the array
    after.running = false;
    if (after.done || after.stopAsked) Finish(slot);
}

void RoutineRunner::Finish(uint32_t slot) {
    Record& r = records[slot];
    if (!r.inUse) return;
    // Destroying the root is enough: each nested frame is owned by an awaiter inside its parent's
    // frame.
    const std::coroutine_handle<> root = r.root;
    r.root = {};
    r.leaf = {};
    r.owner.Reset();
    r.inUse = false;
    // Generation 0 means a null handle, so a wrap from 4294967295 goes on to 1.
    if (++r.generation == 0) r.generation = 1;
    --live;
    if (r.listed) {
        r.listed = false;
        // Reusing the slot now would put it in the running list twice once the new routine is
        // listed.
        pendingFree.push_back(slot);
        dirty = true;
    } else {
        freeSlots.push_back(slot);
    }
    // Last: the destructors of the routine's locals may start or stop routines.
    if (root) root.destroy();
}

void RoutineRunner::Compact() {
    std::erase_if(running, [&](uint32_t slot) { return !records[slot].listed; });
    freeSlots.insert(freeSlots.end(), pendingFree.begin(), pendingFree.end());
    pendingFree.clear();
    dirty = false;
}

void RoutineRunner::StopEverything() {
    // Stays set, so a routine started by a local's destructor during teardown is destroyed without
    // running.
    tearingDown = true;
    for (uint32_t slot = 0; slot < records.size(); ++slot)
        if (records[slot].inUse) Finish(slot);
}

// ---------------------------------------------------------------- waits

void RoutineRunner::Suspend(const Routine::promise_type& promise, std::coroutine_handle<> leaf,
                            detail::RoutineWait wait) {
    Record& r = records[promise.slot];
    r.leaf = leaf;
    r.wait = wait;
}

detail::RoutineWait RoutineRunner::NextFrameWait() const {
    detail::RoutineWait w;
    w.kind = detail::WaitKind::Frame;
    w.frame = world.Clock().frameCount + 1;
    return w;
}

detail::RoutineWait RoutineRunner::TimeWait(double seconds, TimeMode mode) const {
    const FrameClock& c = world.Clock();
    detail::RoutineWait w;
    w.kind = detail::WaitKind::Time;
    w.mode = mode;
    // Even a wait of zero seconds takes a frame: asked in frame 7, it resumes in frame 8 at the
    // earliest.
    w.frame = c.frameCount + 1;
    w.due = (mode == TimeMode::Real ? c.unscaledTime : c.time) + seconds;
    return w;
}

detail::RoutineWait RoutineRunner::EndOfFrameWait() const {
    const int64_t frame = world.Clock().frameCount;
    detail::RoutineWait w;
    w.kind = detail::WaitKind::EndOfFrame;
    // Asked in frame 7's update, this gives 7; asked once that frame's end phase has begun, or
    // outside a frame, it gives 8.
    w.frame = world.InFrame() && endOfFrameRan != frame ? frame : frame + 1;
    return w;
}

void RoutineRunner::ChildDone(uint32_t slot, std::coroutine_handle<> parent) {
    Record& r = records[slot];
    r.leaf = parent;
    r.wait = {};
}

void RoutineRunner::RootDone(uint32_t slot) {
    records[slot].done = true;
}

// ---------------------------------------------------------------- component-facing calls

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return FlowSystem::Of(owner.GetWorld()).Routines().Start(owner, std::move(routine));
}

void StopRoutine(Component& owner, RoutineHandle& handle) {
    if (!handle.IsNull()) FlowSystem::Of(owner.GetWorld()).Routines().Stop(handle);
    handle.Reset();
}

void StopAllRoutines(Component& owner) {
    FlowSystem::Of(owner.GetWorld()).Routines().StopAll(owner);
}

bool IsRoutineRunning(Component& owner, RoutineHandle handle) {
    return FlowSystem::Of(owner.GetWorld()).Routines().IsRunning(handle);
}

} // namespace engine
