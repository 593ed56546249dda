/*
 * Plays a haptic pattern as a short queue of timed rumble pulses on one game controller. Play
 * looks for a controller, copies the pattern's pulses into the queue, resets the cursor and the
 * start time, and lets Update send what is due at once. Later Update calls walk the same queue
 * against SDL's millisecond clock. The controller handle is opened on the first Play that needs
 * it, kept for later ones and closed by the destructor.
 */
#include "app/SdlHapticBackend.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace app {

namespace {

// Column-wise: entry i of each array describes pulse i, and only the first count entries mean
// anything. The times in at must not decrease, because Update stops at the first pulse that is not
// due.
struct PatternPulses {
    size_t count;
    uint32_t at[3];
    uint16_t low[3];
    uint16_t high[3];
    uint32_t length[3];
};

// Impacts are one pulse of growing strength; success is two quick light pulses, failure three
// heavy, slower ones: what phones make of the same patterns, in rumble terms.
PatternPulses PulsesOf(engine::HapticPattern pattern) {
    switch (pattern) {
    case engine::HapticPattern::LightImpact:
        return {1, {0}, {12000}, {20000}, {35}};
    case engine::HapticPattern::MediumImpact:
        return {1, {0}, {30000}, {36000}, {60}};
    case engine::HapticPattern::HeavyImpact:
        return {1, {0}, {60000}, {50000}, {100}};
    case engine::HapticPattern::Success:
        return {2, {0, 110}, {15000, 20000}, {30000, 40000}, {50, 70}};
    case engine::HapticPattern::Failure:
        return {3, {0, 150, 300}, {50000, 50000, 60000}, {20000, 20000, 30000}, {90, 90, 140}};
    }
    // A value matched by no case plays as a light impact.
    return {1, {0}, {12000}, {20000}, {35}};
}

} // namespace

SdlHapticBackend::SdlHapticBackend() {
    available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available) engine::Log::Debug(std::string("no controller support (") + SDL_GetError() + ")");
}

SdlHapticBackend::~SdlHapticBackend() {
    if (controller) SDL_GameControllerClose(controller);
    // SDL counts subsystem starts, so the quit is made only for a start that succeeded, and after
    // the controller is closed.
    if (available) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlHapticBackend::EnsureController() {
    if (!available) return false;
    if (controller && SDL_GameControllerGetAttached(controller)) return true;
    // The handle belongs to a controller that has been unplugged: close it, then look for another.
    if (controller) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        controller = SDL_GameControllerOpen(i);
        if (controller) {
            engine::Log::Info(std::string("vibration through controller ") +
                              SDL_GameControllerName(controller));
            return true;
        }
    }
    return false;
}

bool SdlHapticBackend::Play(engine::HapticPattern pattern) {
    if (!EnsureController()) return false;
    const PatternPulses p = PulsesOf(pattern);
    pulseCount = p.count;
    // Overwrites whatever pattern was still playing. The count must not pass MaxPulses; the
    // longest pattern, Failure, has exactly three.
    for (size_t i = 0; i < p.count; ++i)
        pulses[i] = {p.at[i], p.low[i], p.high[i], p.length[i]};
    nextPulse = 0;
    startMs = SDL_GetTicks();
    // Sends the pulse at 0 ms now instead of a frame later.
    Update();
    return true;
}

void SdlHapticBackend::Update() {
    if (nextPulse >= pulseCount || !controller) return;
    // Unsigned subtraction stays right when the tick counter wraps: a start of 0xFFFFFFF0 and a
    // now of 0x10 give 32 ms.
    const uint32_t elapsed = SDL_GetTicks() - startMs;
    // After a slow frame several pulses may be due; each rumble call replaces the one before, so
    // the latest due pulse is the one felt.
    while (nextPulse < pulseCount && pulses[nextPulse].atMs <= elapsed) {
        const Pulse& pulse = pulses[nextPulse++];
        // A controller without motors answers -1; that is not worth a message per pulse.
        SDL_GameControllerRumble(controller, pulse.low, pulse.high, pulse.lengthMs);
    }
}

} // namespace app
