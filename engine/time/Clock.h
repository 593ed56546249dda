#pragma once
// The frame clock. Game time advances by min(real delta, maximumDeltaTime) x timeScale each frame;
// real ("unscaled") time by the real delta. Fixed steps run in game time.
#include <cstdint>

namespace engine {

struct FrameClock {
    /// Game seconds of this frame (fixedDeltaTime while a fixed step runs).
    float deltaTime = 0.0f;
    /// Real seconds of this frame, not scaled and not clamped.
    float unscaledDeltaTime = 0.0f;
    /// Multiplies game time. 0 pauses game time; real-time waits go on.
    float timeScale = 1.0f;
    /// Game seconds per fixed step.
    float fixedDeltaTime = 0.02f;
    /// Longest real delta one frame may turn into game time, in seconds.
    float maximumDeltaTime = 1.0f / 3.0f;
    /// Bound on fixed steps in one frame; time beyond it is dropped rather than owed.
    int maxFixedStepsPerFrame = 8;
    /// Frames per second the app aims for; -1 means as fast as the platform allows.
    int targetFrameRate = -1;

    /// Game seconds since start, at the beginning of this frame.
    double time = 0.0;
    /// Real seconds since start, at the beginning of this frame.
    double unscaledTime = 0.0;
    /// Game time of the fixed step that runs (or ran last).
    double fixedTime = 0.0;
    /// Frames begun so far; 1 during the first frame.
    int64_t frameCount = 0;
    /// True while FixedUpdate and physics run.
    bool inFixedStep = false;

    double fixedAccumulator = 0.0;
    float frameDeltaTime = 0.0f; // the frame's game delta, kept while deltaTime reads fixedDeltaTime
};

class World;

/// Reads the clock of the current world.
namespace Time {
[[nodiscard]] float DeltaTime();
[[nodiscard]] float UnscaledDeltaTime();
[[nodiscard]] float TimeScale();
void SetTimeScale(float scale);
[[nodiscard]] float FixedDeltaTime();
[[nodiscard]] double GameTime();
[[nodiscard]] double UnscaledTime();
[[nodiscard]] int64_t FrameCount();
[[nodiscard]] int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
} // namespace Time

} // namespace engine
