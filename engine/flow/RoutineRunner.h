#pragma once
// RoutineRunner: the routines of one world (part of FlowSystem). Records sit in one array reused
// through a free list; the list of running routines keeps start order, and the frame resumes due
// routines in that order.
//
// A routine stops (its frame is destroyed, its locals' destructors run) when:
//   - it returns;
//   - StopRoutine or StopAllRoutines names it; from inside the routine itself this takes effect at
//     its next wait (the code up to there still runs);
//   - its owner is disabled, its object deactivated, or either destroyed: checked before each resume
//     and every frame, so a routine never runs while its owner is not active and enabled.
// Waits resume at the earliest in the next frame (EndOfFrame: at the end of this frame when asked for
// before it).
#include "engine/core/Handle.h"
#include "engine/flow/Routine.h"
#include "engine/flow/RoutineHandle.h"
#include "engine/flow/TimeMode.h"

#include <coroutine>
#include <vector>

namespace engine {

class Component;
class World;

namespace detail {

enum class WaitKind : uint8_t { None, Frame, Time, EndOfFrame, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    TimeMode mode = TimeMode::Game;
    /// Not before this frame.
    int64_t frame = 0;
    /// Time waits: not before this time on `mode`'s clock, in seconds.
    double due = 0.0;
    /// Until waits: the predicate, kept in the awaiter inside the routine's frame.
    bool (*check)(void*) = nullptr;
    void* context = nullptr;
};

} // namespace detail

class RoutineRunner {
public:
    explicit RoutineRunner(World& world);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Runs routine now, up to its first wait, then every frame it is due while owner is active and
    /// enabled. An owner that is not active and enabled logs an error and the routine never runs.
    /// Returns a null handle when the routine did not start or ended before its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    /// Stops the routine if it still runs; a stale or null handle does nothing.
    void Stop(RoutineHandle handle);
    /// Stops every routine owner started.
    void StopAll(const Component& owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    /// Routines started and not yet ended.
    [[nodiscard]] size_t Count() const { return live; }

    // The frame (FlowSystem's hooks).
    void RunUpdate();
    void RunEndOfFrame();
    /// Destroys every routine without running it again (the world ends).
    void StopEverything();

    // The waits (RoutineWaits.h).
    void Suspend(const Routine::promise_type& promise, std::coroutine_handle<> leaf,
                 detail::RoutineWait wait);
    [[nodiscard]] detail::RoutineWait NextFrameWait() const;
    [[nodiscard]] detail::RoutineWait TimeWait(double seconds, TimeMode mode) const;
    [[nodiscard]] detail::RoutineWait EndOfFrameWait() const;
    void ChildDone(uint32_t slot, std::coroutine_handle<> parent);
    void RootDone(uint32_t slot);

private:
    struct Record {
        Handle<Component> owner;
        uint32_t ownerDisables = 0; // the owner's DisableCount when the routine started
        std::coroutine_handle<> root;
        std::coroutine_handle<> leaf; // the innermost routine, the one that waits
        detail::RoutineWait wait;
        uint32_t generation = 1;
        bool inUse = false;
        bool listed = false;
        bool running = false;
        bool done = false;
        bool stopAsked = false;
    };

    enum class Phase { Update, EndOfFrame };

    void RunPhase(Phase phase);
    [[nodiscard]] static bool OwnerHolds(const Record& r);
    /// Whether the routine in slot is due in this phase. Runs an Until predicate, which may stop the
    /// routine (then false) or change its owner.
    bool Due(uint32_t slot, Phase phase);
    bool CheckUntil(uint32_t slot, const detail::RoutineWait& w);
    void Resume(uint32_t slot);
    void Finish(uint32_t slot);
    void Compact();

    World& world;
    std::vector<Record> records;
    std::vector<uint32_t> running;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> pendingFree; // freed while listed: reusable once `running` is compacted
    size_t live = 0;
    int64_t endOfFrameRan = -1; // the frame whose EndOfFrame routines have been run
    int walking = 0;
    bool dirty = false;
    bool tearingDown = false;
};

/// Starts a routine owned by owner (see RoutineRunner::Start): `flight = StartRoutine(*this, Flight());`
RoutineHandle StartRoutine(Component& owner, Routine routine);
/// Stops the routine handle names (started by owner's world) and resets the handle.
void StopRoutine(Component& owner, RoutineHandle& handle);
/// Stops every routine owner started.
void StopAllRoutines(Component& owner);
/// Whether the routine handle names still runs in owner's world.
[[nodiscard]] bool IsRoutineRunning(Component& owner, RoutineHandle handle);

} // namespace engine
