/*
 * Plays vibration patterns through an optional backend and records each request, felt or not, in a
 * ring that can be read back by age.
 */
#include "engine/haptics/HapticSystem.h"

#include "engine/log/Log.h"

#include <string>

namespace engine {

const char* HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
    case HapticPattern::LightImpact:
        return "LightImpact";
    case HapticPattern::MediumImpact:
        return "MediumImpact";
    case HapticPattern::HeavyImpact:
        return "HeavyImpact";
    case HapticPattern::Success:
        return "Success";
    case HapticPattern::Failure:
        return "Failure";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

void HapticSystem::Play(HapticPattern pattern) {
    PlayedHaptic& slot = recent.Record();
    slot.pattern = pattern;
    slot.realTime = world.Clock().unscaledTime;
    // A null backend short-circuits to false, so the request counts as not felt.
    slot.felt = backend && backend->Play(pattern);
    // The level is tested first to avoid building a string nobody will see.
    if (!slot.felt && Log::WouldLog(LogLevel::Debug))
        Log::Debug(std::string("haptic ") + HapticPatternName(pattern) + " (no controller to rumble)");
}

void HapticSystem::Vibrate(HapticPattern pattern) {
    if (World* w = World::Current()) w->Service<HapticSystem>().Play(pattern);
}

void HapticSystem::Recent(double seconds, std::vector<PlayedHaptic>& out) const {
    // At clock 100 with seconds 5, the cutoff is 95; out is appended to, not cleared.
    recent.ForEachSince(world.Clock().unscaledTime - seconds,
                        [&](const PlayedHaptic& h) { out.push_back(h); });
}

} // namespace engine
