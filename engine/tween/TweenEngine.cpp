/*
 * Plays the tweens of one world. Records sit in a dense array that the frame loop walks; a handle
 * names a slot, which holds the record's current index and a generation, and callbacks are stored
 * by slot. Each frame, a waiting tween counts down its delay and begins, a playing one writes its
 * value, and one that is over is finished. Setters and callbacks may start or end tweens, so a
 * busy count holds back compaction and slot reuse while they run, and code that still needs its
 * record looks it up again afterwards.
 */
#include "engine/tween/TweenEngine.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShapes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

namespace engine {

namespace {

// One counter for every world: a handle kept past its world's end can never name a tween of a newer
// world that happens to sit in the same slot.
uint32_t NextGeneration() {
    static uint32_t next = 0;
    // 0 marks the slot of an ended tween (see Finish), so a wrapped counter goes on at 1.
    if (++next == 0) next = 1;
    return next;
}

glm::vec4 Pack(const glm::vec3& v) {
    return {v.x, v.y, v.z, 0.0f};
}
glm::vec4 Pack(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::vec3 Xyz(const glm::vec4& v) {
    return {v.x, v.y, v.z};
}
glm::quat Quat(const glm::vec4& v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}

// a * (1 - t) + b * t lands exactly on a at 0 and on b at 1.
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) {
    return a * (1.0f - t) + b * t;
}

float AngleDegrees(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same orientation, hence abs; min keeps a rounded dot above 1 out of acos. A
    // quarter turn has dot 0.707: acos gives 45 degrees, doubled 90.
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(d));
}

bool IsPunch(TweenKind k) {
    return k == TweenKind::PunchPosition || k == TweenKind::PunchRotation || k == TweenKind::PunchScale;
}
bool IsShake(TweenKind k) {
    return k == TweenKind::ShakePosition || k == TweenKind::ShakeRotation || k == TweenKind::ShakeScale;
}
bool IsQuaternion(TweenKind k) {
    return k == TweenKind::Rotation || k == TweenKind::LocalRotation;
}

// Mask 0b010 takes y from v and keeps the current x and z.
glm::vec3 Masked(const glm::vec3& current, const glm::vec4& v, uint8_t mask) {
    return {(mask & 1) ? v.x : current.x, (mask & 2) ? v.y : current.y, (mask & 4) ? v.z : current.z};
}

// The common moves and scales, kept in three floats all the way to the transform and inlined into the
// frame loop. False for every other tween.
inline bool WriteMoveOrScale(const TweenRecord& r, Transform* tr, float t, int32_t cycle) {
    // Relies on Position, LocalPosition and Scale being the first kinds in TweenKind: another kind
    // placed before Scale would end up in the SetLocalScale branch below.
    if (r.kind > TweenKind::Scale || r.axisMask != 0b111) return false;
    const float u = (r.loopType == LoopType::Yoyo && (cycle & 1)) ? 1.0f - t : t;
    const float e = Evaluate(r.ease, u);
    const glm::vec3 a{r.from.x, r.from.y, r.from.z};
    const glm::vec3 b{r.to.x, r.to.y, r.to.z};
    glm::vec3 p = a * (1.0f - e) + b * e;
    // From 0 to 10, halfway through cycle 2: 5 + 2 * 10 = 25. Must agree with the default case of
    // Write.
    if (r.loopType == LoopType::Incremental && cycle > 0) p += static_cast<float>(cycle) * (b - a);
    if (r.kind == TweenKind::Position)
        tr->SetPosition(p);
    else if (r.kind == TweenKind::LocalPosition)
        tr->SetLocalPosition(p);
    else
        tr->SetLocalScale(p);
    return true;
}

} // namespace

TweenEngine::TweenEngine(World& w) : world(w) {
    records.reserve(256);
    slots.reserve(257);
    // Slot 0 stays unused, so index 0 can mean "no tween"; callbacks gets a matching entry because
    // both are indexed by slot.
    slots.push_back({});
    callbacks.emplace_back();
    freeSlots.reserve(256);
    pendingFree.reserve(64);
    hook = world.AddFrameHook(FramePhase::Tweens, 0, [this] {
        const FrameClock& c = world.Clock();
        // frameDeltaTime, because deltaTime reads fixedDeltaTime while a fixed step runs.
        Update(c.frameDeltaTime, c.unscaledDeltaTime);
    });
}

TweenEngine::~TweenEngine() {
    // The hook captured `this`, so it must not outlive the engine.
    world.RemoveFrameHook(hook);
}

TweenEngine& TweenEngine::Get() {
    World* w = World::Current();
    assert(w && "Tweens need a world: make one (or a TestWorld) before starting a tween");
    return w->Service<TweenEngine>();
}

TweenEngine* TweenEngine::Find() {
    World* w = World::Current();
    return w ? w->FindService<TweenEngine>() : nullptr;
}

// ---------------------------------------------------------------- records and slots

TweenHandle TweenEngine::Add(const TweenRecord& record, TweenCallbacks* accessors) {
    // Bounds the dead records left by tweens made and killed between two updates: 100 dead of 180
    // compacts, 100 of 250 waits. While busy, callers up the stack hold indices that compacting
    // would shift.
    if (busy == 0 && deadCount > 64 && deadCount * 2 > records.size()) Compact();
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.push_back({});
        callbacks.emplace_back();
    }
    const uint32_t generation = NextGeneration();
    // Taken before emplace_back, so size() is the index the new record is about to get.
    slots[slot] = {generation, static_cast<uint32_t>(records.size())};
    TweenRecord& r = records.emplace_back(record);
    r.slot = slot;
    r.state = TweenState::Waiting;
    // Stamped with the current tick when made during a callback, so Advance leaves it alone until
    // a later Update.
    r.bornTick = busy > 0 ? tick : 0;
    r.loop = 0;
    r.elapsed = 0.0f;
    if (r.loops == 0) r.loops = 1;
    if (accessors) {
        TweenCallbacks& cb = callbacks[slot];
        cb.getter = std::move(accessors->getter);
        cb.setter = std::move(accessors->setter);
        r.hasAccessor = static_cast<bool>(cb.setter);
    }
    assert((r.kind != TweenKind::Value || r.hasAccessor) && "a value tween needs a setter");
    ++activeCount;
    return {slot, generation};
}

TweenRecord* TweenEngine::Resolve(TweenHandle h) {
    // A reused slot has a new generation, so an old handle resolves to null. The pointer returned
    // holds only until records grows or is compacted.
    if (h.index == 0 || h.index >= slots.size() || slots[h.index].generation != h.generation) return nullptr;
    return &records[slots[h.index].dense];
}

const TweenRecord* TweenEngine::Resolve(TweenHandle h) const {
    if (h.index == 0 || h.index >= slots.size() || slots[h.index].generation != h.generation) return nullptr;
    return &records[slots[h.index].dense];
}

TweenCallbacks* TweenEngine::CallbacksOf(TweenHandle h) {
    return Resolve(h) ? &callbacks[h.index] : nullptr;
}

bool TweenEngine::IsPlaying(TweenHandle h) const {
    const TweenRecord* r = Resolve(h);
    return r && r->state == TweenState::Playing && !r->paused;
}

void TweenEngine::FreeSlot(uint32_t slot) {
    // Emptied before the slot is offered again: a capture's destructor may start a tween, which
    // must not be given a slot still being cleared.
    callbacks[slot].Reset();
    freeSlots.push_back(slot);
}

void TweenEngine::EndBusy() {
    // Scopes nest, as when a callback run by Update kills a tween; only the outermost one frees
    // slots.
    if (--busy > 0) return;
    // Callbacks of tweens that ended while callbacks ran are dropped only now: one of them may be the
    // callback that ended its own tween. Dropping one runs its captures' destructors, which may end
    // more tweens and add to this list, so each slot leaves the list before it is freed.
    while (!pendingFree.empty()) {
        const uint32_t slot = pendingFree.back();
        pendingFree.pop_back();
        FreeSlot(slot);
    }
}

// Closes the gaps left by dead records, keeping the order: [A, dead, C] becomes [A, C], and C's
// slot now says 1. Handles survive, as they name slots. Must not run while busy.
void TweenEngine::Compact() {
    size_t out = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        // Its slot is not touched: it may already belong to a newer tween.
        if (records[i].state == TweenState::Dead) continue;
        if (out != i) records[out] = records[i];
        slots[records[out].slot].dense = static_cast<uint32_t>(out);
        ++out;
    }
    records.resize(out);
    deadCount = 0;
}

// ---------------------------------------------------------------- values

bool TweenEngine::ResolveTargets(const TweenRecord& r, Transform*& tr) const {
    tr = nullptr;
    // A value tween has no target, which is no failure: tr stays null and only the link is
    // checked.
    if (r.target.index != 0) {
        tr = static_cast<Transform*>(Object::Resolve(r.target));
        if (!tr) return false;
    }
    return r.link.index == 0 || Object::Resolve(r.link) != nullptr;
}

TweenRecord* TweenEngine::Begin(uint32_t slot, uint32_t generation, Transform* tr) {
    TweenRecord* rp = &records[slots[slot].dense];
    if (rp->kind == TweenKind::Value && !rp->fixedFrom && callbacks[slot].getter) {
        const glm::vec4 start = callbacks[slot].getter();
        // The getter is user code: it may add tweens, which can move the records, or end this one.
        // The start value therefore waits in a local until the record is found again.
        rp = Reacquire(slot, generation);
        if (!rp) return nullptr;
        rp->from = start;
    }
    TweenRecord& r = *rp;
    switch (r.kind) {
    case TweenKind::Position:
    case TweenKind::Jump:
        r.from = Pack(tr->Position());
        break;
    case TweenKind::LocalPosition:
    case TweenKind::LocalJump:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition:
        r.from = Pack(tr->LocalPosition());
        break;
    case TweenKind::Scale:
    case TweenKind::PunchScale:
    case TweenKind::ShakeScale:
        r.from = Pack(tr->LocalScale());
        break;
    case TweenKind::Rotation:
        r.from = Pack(tr->Rotation());
        break;
    case TweenKind::LocalRotation:
    case TweenKind::PunchRotation:
    case TweenKind::ShakeRotation:
        r.from = Pack(tr->LocalRotation());
        break;
    case TweenKind::RotationEuler:
        r.from = Pack(tr->EulerAngles());
        break;
    case TweenKind::LocalRotationEuler:
        r.from = Pack(tr->LocalEulerAngles());
        break;
    case TweenKind::LookAt: {
        r.from = Pack(tr->Rotation());
        const glm::vec3 dir = Xyz(r.to) - tr->Position();
        // A point closer than a millionth of a unit gives no usable direction, so the target keeps
        // its rotation.
        r.to = glm::dot(dir, dir) < 1e-12f ? r.from : Pack(glm::quatLookAtLH(glm::normalize(dir), {0, 1, 0}));
        // From here on it is an ordinary rotation, so the speed step below measures it in degrees.
        r.kind = TweenKind::Rotation;
        break;
    }
    case TweenKind::Value:
        break;
    }

    // Turns the change into an absolute end, from 3 by 5 to 8, before the mask and speed steps use
    // it. Punch and shake amounts are offsets already.
    if (r.relative) {
        if (IsQuaternion(r.kind))
            r.to = Pack(Quat(r.from) * Quat(r.to)); // about the object's own axes
        else if (!IsPunch(r.kind) && !IsShake(r.kind))
            r.to = r.from + r.to;
    }
    // Axes a one-axis move does not own follow the start, so distance and speed count that axis only.
    if (r.axisMask != 0b111) r.to = Pack(Masked(Xyz(r.from), r.to, r.axisMask));

    // Until now duration held a speed: 10 units at speed 5 become 2 seconds, as do 90 degrees at
    // 45. Must come after `to` is final. Punches and shakes keep their duration in seconds.
    if (r.speedBased && !IsPunch(r.kind) && !IsShake(r.kind)) {
        const float speed = r.duration;
        const float distance =
            IsQuaternion(r.kind) ? AngleDegrees(Quat(r.from), Quat(r.to)) : glm::length(r.to - r.from);
        if (speed <= 0.0f) {
            Log::Warning("Tween: a speed-based tween has speed " + std::to_string(speed) +
                         "; it ends at once. Give it a speed above 0.");
            r.duration = 0.0f;
        } else {
            r.duration = distance / speed;
        }
    }
    r.state = TweenState::Playing;
    return rp;
}

// `v` by value: the setter must not see a reference into the records, which it may move.
void TweenEngine::Store(const TweenRecord& r, Transform* tr, glm::vec4 v) {
    switch (r.kind) {
    case TweenKind::Position:
    case TweenKind::Jump:
        // The other axes are read from the transform now, not from the start value, so whatever
        // else moves them is not undone.
        tr->SetPosition(r.axisMask == 0b111 ? Xyz(v) : Masked(tr->Position(), v, r.axisMask));
        break;
    case TweenKind::LocalPosition:
    case TweenKind::LocalJump:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition:
        tr->SetLocalPosition(r.axisMask == 0b111 ? Xyz(v) : Masked(tr->LocalPosition(), v, r.axisMask));
        break;
    case TweenKind::Scale:
    case TweenKind::PunchScale:
    case TweenKind::ShakeScale:
        tr->SetLocalScale(Xyz(v));
        break;
    case TweenKind::Rotation:
    case TweenKind::LookAt:
        tr->SetRotation(Quat(v));
        break;
    case TweenKind::LocalRotation:
    case TweenKind::PunchRotation:
    case TweenKind::ShakeRotation:
        tr->SetLocalRotation(Quat(v));
        break;
    case TweenKind::RotationEuler:
        tr->SetEulerAngles(Xyz(v));
        break;
    case TweenKind::LocalRotationEuler:
        tr->SetLocalEulerAngles(Xyz(v));
        break;
    case TweenKind::Value:
        // The setter may add or end tweens, so r may be invalid once this returns; callers look
        // the record up again.
        callbacks[r.slot].setter(v);
        break;
    }
}

void TweenEngine::Write(TweenRecord& r, Transform* tr, float t, int32_t cycle) {
    // A yoyo's backward play-through is its forward one mirrored in time.
    const float u = (r.loopType == LoopType::Yoyo && (cycle & 1)) ? 1.0f - t : t;
    const float e = Evaluate(r.ease, u);
    glm::vec4 v;
    switch (r.kind) {
    case TweenKind::Rotation:
    case TweenKind::LocalRotation:
    case TweenKind::LookAt:
        // Incremental loops do not add up for these kinds: each one plays the same arc again.
        v = Pack(glm::slerp(Quat(r.from), Quat(r.to), e));
        break;
    case TweenKind::PunchPosition:
    case TweenKind::PunchScale:
        v = r.from + r.to * TweenShapes::PunchAmplitude(e, r.segments, r.shapeA);
        break;
    case TweenKind::PunchRotation:
        // Multiplied on the right, so the punch turns about the object's own axes.
        v = Pack(Quat(r.from) *
                 EulerToQuat(Xyz(r.to) * TweenShapes::PunchAmplitude(e, r.segments, r.shapeA)));
        break;
    case TweenKind::ShakePosition:
    case TweenKind::ShakeScale:
        v = r.from + Pack(Xyz(r.to) * TweenShapes::ShakeOffset(e, r.segments, r.shapeA, r.seed));
        break;
    case TweenKind::ShakeRotation:
        v = Pack(Quat(r.from) *
                 EulerToQuat(Xyz(r.to) * TweenShapes::ShakeOffset(e, r.segments, r.shapeA, r.seed)));
        break;
    default:
        v = Lerp(r.from, r.to, e);
        if (r.loopType == LoopType::Incremental && cycle > 0)
            v += static_cast<float>(cycle) * (r.to - r.from);
        // The arc follows u, not the eased e, so the ease shapes the travel but leaves the rhythm
        // of the hops even.
        if (r.kind == TweenKind::Jump || r.kind == TweenKind::LocalJump)
            v.y += r.shapeA * TweenShapes::JumpArc(u, r.segments);
        break;
    }
    Store(r, tr, v);
}

void TweenEngine::WriteEnd(TweenRecord& r, Transform* tr) {
    // The end is written from the stored values, not sampled, so it is exact.
    if (IsPunch(r.kind) || IsShake(r.kind)) return Store(r, tr, r.from);
    // Index of the last play-through; an endless tween that is being completed counts the current
    // one. With 2 yoyo loops it is 1, odd, so the tween ends back at its start.
    const int32_t last = r.loops < 0 ? r.loop : r.loops - 1;
    if (r.loopType == LoopType::Yoyo && (last & 1)) return Store(r, tr, r.from);
    // From 0 to 10 in 3 loops: 10 + 2 * 10 = 30.
    if (r.loopType == LoopType::Incremental && last > 0 && !IsQuaternion(r.kind))
        return Store(r, tr, r.to + static_cast<float>(last) * (r.to - r.from));
    Store(r, tr, r.to);
}

// ---------------------------------------------------------------- ending

void TweenEngine::Finish(uint32_t dense, bool write, bool complete) {
    TweenRecord* r = &records[dense];
    // KillAll passes dead records too; going on would count the tween out twice and free its slot
    // twice.
    if (r->state == TweenState::Dead) return;
    BusyScope scope(*this);
    const uint32_t slot = r->slot;
    const uint32_t generation = slots[slot].generation;

    // write stores the end value, complete runs the completion callback. Advance asks only for the
    // second, having written already; Kill asks for both or neither.
    if (write || complete) {
        Transform* tr = nullptr;
        if (!ResolveTargets(*r, tr)) {
            // A destroyed target ends the tween quietly, completing or not.
            write = complete = false;
        } else if (write) {
            // Completed before it ever began: the end depends on the start value, relative and
            // loop settings, so the tween must begin first.
            if (r->state == TweenState::Waiting) {
                if (!(r = Begin(slot, generation, tr))) return; // the getter ended it
                if (r->hasOnStart) {
                    callbacks[slot].onStart();
                    if (!(r = Reacquire(slot, generation))) return; // the start callback ended it
                    if (!ResolveTargets(*r, tr)) write = complete = false;
                }
            }
            if (write) {
                WriteEnd(*r, tr);
                if (!(r = Reacquire(slot, generation))) return; // the setter ended it
            }
        }
    }

    r->state = TweenState::Dead;
    // Done before the completion runs, so the callback finds its own handle already ended and
    // killing it again does nothing.
    slots[slot].generation = 0;
    --activeCount;
    ++deadCount;
    // The slot (and the callbacks in it) is freed when the scope closes, after the completion ran.
    pendingFree.push_back(slot);
    if (complete && callbacks[slot].onComplete) {
        // Moved into a local because the completion may start tweens, which can grow callbacks
        // while it runs.
        const InplaceFunction<void()> done = std::move(callbacks[slot].onComplete);
        done();
    }
}

void TweenEngine::Kill(TweenHandle h, bool complete) {
    if (!Resolve(h)) return;
    Finish(slots[h.index].dense, complete, complete);
}

void TweenEngine::KillTweensOf(const Object& object, bool complete) {
    // Completions may make tweens; were the records compacted under this loop, it would skip some.
    BusyScope scope(*this);
    const ObjectId id = object.Id();
    // Tweens that a completion starts lie past this count and are spared.
    const size_t count = records.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenRecord& r = records[i];
        if (r.state != TweenState::Dead && (r.target == id || r.link == id))
            Finish(static_cast<uint32_t>(i), complete, complete);
    }
}

// Writes no end values and runs no completions.
void TweenEngine::KillAll() {
    BusyScope scope(*this);
    const size_t count = records.size();
    for (size_t i = 0; i < count; ++i)
        Finish(static_cast<uint32_t>(i), false, false);
}

// ---------------------------------------------------------------- the frame

void TweenEngine::Update(float gameDelta, float realDelta) {
    // No index is held between frames, so gaps can be closed here.
    if (deadCount > 0 && busy == 0) Compact();
    ++tick;
    BusyScope scope(*this);
    const size_t count = records.size();
    for (size_t i = 0; i < count; ++i)
        Advance(static_cast<uint32_t>(i), gameDelta, realDelta);
}

void TweenEngine::Advance(uint32_t dense, float gameDelta, float realDelta) {
    TweenRecord* r = &records[dense];
    if (r->state == TweenState::Dead || r->paused || r->bornTick == tick) return;
    Transform* tr;
    if (!ResolveTargets(*r, tr)) return Finish(dense, false, false);
    // Real-time tweens play on while timeScale is 0.
    float dt = r->realTime ? realDelta : gameDelta;
    const uint32_t slot = r->slot;
    const uint32_t generation = slots[slot].generation;

    if (r->state == TweenState::Waiting) {
        // Delay 0.1 and dt 0.25 leave -0.15, so the tween begins with 0.15 seconds already played.
        // Without a delay the whole dt counts.
        r->delay -= dt;
        if (r->delay > 0.0f) return;
        dt = -r->delay; // the part of this frame past the delay already counts
        r->delay = 0.0f;
        if (!(r = Begin(slot, generation, tr))) return;
        if (r->hasOnStart) {
            callbacks[slot].onStart();
            if (!(r = Reacquire(slot, generation))) return;
            if (!ResolveTargets(*r, tr)) return Finish(dense, false, false);
        }
    }

    r->elapsed += dt;
    bool ended = false;
    if (r->duration <= 0.0f) {
        // Nothing to play through: a finite tween lands at once; an endless one counts a loop a frame.
        if (r->loops >= 0)
            ended = true;
        else
            ++r->loop;
        r->elapsed = 0.0f;
    } else {
        // A long frame can pass several loops: 0.35 seconds at duration 0.1 adds 3 loops and
        // leaves 0.05. Keeping the remainder stops loops from drifting.
        while (r->elapsed >= r->duration) {
            if (r->loops >= 0 && r->loop + 1 >= r->loops) {
                ended = true;
                break;
            }
            r->elapsed -= r->duration;
            ++r->loop;
        }
    }

    // Read before the write, since the setter may leave r dangling.
    const bool runsSetter = r->kind == TweenKind::Value;
    if (ended || r->duration <= 0.0f)
        WriteEnd(*r, tr);
    else if (const float t = r->elapsed / r->duration; !WriteMoveOrScale(*r, tr, t, r->loop))
        Write(*r, tr, t, r->loop);
    if (runsSetter && !(r = Reacquire(slot, generation))) return; // the setter ended it

    if (r->hasOnUpdate) {
        callbacks[slot].onUpdate();
        if (!Reacquire(slot, generation)) return;
    }
    // dense still names this record: nothing is compacted while Update's scope is open.
    if (ended) Finish(dense, false, true);
}

} // namespace engine
