#pragma once
// TweenEngine: the world's tweens. A WorldService that moves every running tween once per frame, in
// FramePhase::Tweens (after Update, streams and routines, before LateUpdate).
//
// Records live in one contiguous array walked front to back; a handle names a slot and the slot's
// generation, so an ended tween's handle never reaches a newer tween in the same slot. Slots, records
// and callbacks are reused: once the pools have grown to the peak, making, running and ending tweens
// allocates nothing.
//
// Rules for callbacks (a value tween's getter and setter included): they run on the main thread inside
// the frame. A callback may make, kill and complete tweens, its own included. A tween made inside a
// callback during the tween phase first moves on the next frame.
#include "engine/core/World.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRecord.h"

#include <deque>
#include <vector>

namespace engine {

class Transform;

class TweenEngine final : public WorldService {
public:
    explicit TweenEngine(World& world);
    ~TweenEngine() override;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    /// The current world's engine, made on first use.
    [[nodiscard]] static TweenEngine& Get();
    /// The current world's engine if it has been made.
    [[nodiscard]] static TweenEngine* Find();

    /// Moves every tween by this frame's deltas (game seconds, real seconds). The frame hook calls it.
    void Update(float gameDelta, float realDelta);

    /// Adds a tween. `record.target`/`link` bind it; the callbacks hold a value tween's accessors.
    TweenHandle Add(const TweenRecord& record, TweenCallbacks* accessors = nullptr);

    /// Ends every tween bound (as target or link) to this object.
    void KillTweensOf(const Object& object, bool complete = false);
    /// Ends every tween, without completing.
    void KillAll();

    /// Tweens that have not ended.
    [[nodiscard]] size_t ActiveCount() const { return activeCount; }

    // The handle's operations.
    [[nodiscard]] bool IsActive(TweenHandle h) const { return Resolve(h) != nullptr; }
    [[nodiscard]] bool IsPlaying(TweenHandle h) const;
    void Kill(TweenHandle h, bool complete);
    [[nodiscard]] TweenRecord* Resolve(TweenHandle h);
    [[nodiscard]] const TweenRecord* Resolve(TweenHandle h) const;
    [[nodiscard]] TweenCallbacks* CallbacksOf(TweenHandle h);

private:
    struct Slot {
        uint32_t generation = 0; // 0: free
        uint32_t dense = 0;      // index into records
    };

    /// Keeps the records where they are (no compaction) while game code runs from inside the engine,
    /// and frees the slots ended meanwhile once the outermost scope closes.
    class BusyScope {
    public:
        explicit BusyScope(TweenEngine& e) : engine(e) { ++engine.busy; }
        ~BusyScope() { engine.EndBusy(); }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenEngine& engine;
    };

    /// The record of the tween in `slot` after game code ran: null when that code ended it. A value
    /// tween's accessors and every callback may make tweens, which moves the record array, so no
    /// pointer into it is kept across them.
    [[nodiscard]] TweenRecord* Reacquire(uint32_t slot, uint32_t generation) {
        return slots[slot].generation == generation ? &records[slots[slot].dense] : nullptr;
    }
    /// Reads the start value, resolves relative ends and speeds: the tween starts playing. Runs a
    /// value tween's getter; returns the record afterwards, or null when the getter ended the tween.
    TweenRecord* Begin(uint32_t slot, uint32_t generation, Transform* tr);
    /// Writes the value at fraction t of play-through `cycle`. A value tween's setter runs last:
    /// `r` may be stale afterwards.
    void Write(TweenRecord& r, Transform* tr, float t, int32_t cycle);
    void WriteEnd(TweenRecord& r, Transform* tr);
    void Store(const TweenRecord& r, Transform* tr, glm::vec4 v);
    /// Moves the live tween at `dense` by one frame.
    void Advance(uint32_t dense, float gameDelta, float realDelta);
    /// False when the target or the link has been destroyed.
    bool ResolveTargets(const TweenRecord& r, Transform*& tr) const;
    /// Ends the tween at `dense`: write lands it on its end value, complete runs its completion callback.
    void Finish(uint32_t dense, bool write, bool complete);
    void FreeSlot(uint32_t slot);
    void EndBusy();
    void Compact();

    World& world;
    World::HookId hook = 0;
    std::vector<TweenRecord> records;
    std::vector<Slot> slots;              // slot 0 is never used
    std::deque<TweenCallbacks> callbacks; // by slot; a deque keeps running callbacks in place as it grows
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> pendingFree; // slots ended during a tick, freed when it ends
    size_t activeCount = 0;
    size_t deadCount = 0;
    uint32_t tick = 1;
    int busy = 0; // > 0 while game code may run: no compaction, ended slots wait in pendingFree
};

} // namespace engine
