/*
 * Carries out handle calls by looking up the current world's engine and the tween's record afresh
 * each time, so no record pointer outlives a call. Plain settings are written straight into the
 * record, while ending a tween goes through the engine and callbacks go into its separate callback
 * storage. With no engine, or once the tween has ended, nothing changes, and the setters still
 * return the handle so a chain carries on.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

namespace {

// The record behind a handle, in the current world; null once the tween has ended.
TweenRecord* Live(TweenHandle h, TweenEngine*& engine) {
    // Find, unlike Get, does not make an engine, so using a stale or empty handle never creates
    // one.
    engine = TweenEngine::Find();
    return engine ? engine->Resolve(h) : nullptr;
}

TweenRecord* Live(TweenHandle h) {
    TweenEngine* engine;
    return Live(h, engine);
}

} // namespace

bool TweenHandle::IsActive() const {
    return Live(*this) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenRecord* r = Live(*this);
    return r && r->state == TweenState::Playing && !r->paused;
}

void TweenHandle::Kill(bool complete) {
    if (TweenEngine* e = TweenEngine::Find()) e->Kill(*this, complete);
}

void TweenHandle::Complete() {
    Kill(true);
}

void TweenHandle::Pause() {
    if (TweenRecord* r = Live(*this)) r->paused = true;
}

void TweenHandle::Play() {
    if (TweenRecord* r = Live(*this)) r->paused = false;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* r = Live(*this)) r->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Ignored once the tween is playing, since the delay has already been counted by then.
    if (TweenRecord* r = Live(*this); r && r->state == TweenState::Waiting) r->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Live(*this)) {
        // Any negative count becomes the endless marker -1 and zero becomes a single play-through:
        // -3 stores -1, 0 stores 1, 4 stays 4.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetSpeedBased(bool speedBased) {
    if (TweenRecord* r = Live(*this); r && r->state == TweenState::Waiting) r->speedBased = speedBased;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (TweenRecord* r = Live(*this); r && r->state == TweenState::Waiting) r->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetRealTime(bool realTime) {
    if (TweenRecord* r = Live(*this); r && r->state == TweenState::Waiting) r->realTime = realTime;
    return *this;
}

TweenHandle& TweenHandle::SetLink(const Object& object) {
    if (TweenRecord* r = Live(*this)) r->link = object.Id();
    return *this;
}

TweenHandle& TweenHandle::OnStart(TweenCallback callback) {
    TweenEngine* e;
    if (TweenRecord* r = Live(*this, e)) {
        // Read before the move below empties the callback. An empty callback clears the flag, so
        // the frame stops reaching for it.
        r->hasOnStart = static_cast<bool>(callback);
        e->CallbacksOf(*this)->onStart = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(TweenCallback callback) {
    TweenEngine* e;
    if (TweenRecord* r = Live(*this, e)) {
        r->hasOnUpdate = static_cast<bool>(callback);
        e->CallbacksOf(*this)->onUpdate = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(TweenCallback callback) {
    TweenEngine* e;
    if (Live(*this, e)) e->CallbacksOf(*this)->onComplete = std::move(callback);
    return *this;
}

float TweenHandle::Duration() const {
    const TweenRecord* r = Live(*this);
    // Until a speed-based tween starts, the field holds its speed; 5 units per second must not
    // read as 5 seconds.
    if (!r || (r->speedBased && r->state == TweenState::Waiting)) return 0.0f;
    return r->duration;
}

} // namespace engine
