/*
 * Passes each free function on to the clock of the current world, looked up anew on every call, so
 * nothing here goes stale when the current world changes.
 */
#include "engine/time/Clock.h"

#include "engine/core/World.h"

namespace engine::Time {

namespace {
FrameClock& C() {
    static FrameClock none; // read when no world exists: zero time, scale 1
    World* w = World::Current();
    return w ? w->Clock() : none;
}
} // namespace

float DeltaTime() {
    return C().deltaTime;
}
float UnscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float TimeScale() {
    return C().timeScale;
}
void SetTimeScale(float scale) {
    // Negative scales are stored as 0: -0.5 pauses game time instead of running it backwards.
    C().timeScale = scale < 0.0f ? 0.0f : scale;
}
float FixedDeltaTime() {
    return C().fixedDeltaTime;
}
double GameTime() {
    return C().time;
}
double UnscaledTime() {
    return C().unscaledTime;
}
int64_t FrameCount() {
    return C().frameCount;
}
int TargetFrameRate() {
    return C().targetFrameRate;
}
void SetTargetFrameRate(int fps) {
    C().targetFrameRate = fps;
}

} // namespace engine::Time
