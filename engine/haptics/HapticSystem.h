#pragma once
// HapticSystem: the world's vibration service. Plays a pattern on the backend's device when there is
// one, otherwise writes a debug line; either way it remembers the pattern for the state dump.
#include "engine/core/RecentRing.h"
#include "engine/core/World.h"
#include "engine/haptics/HapticBackend.h"

#include <vector>

namespace engine {

/// One vibration, as recorded.
struct PlayedHaptic {
    HapticPattern pattern = HapticPattern::LightImpact;
    /// Real seconds since the world started when it was asked for.
    double realTime = 0.0;
    /// Whether a device played it.
    bool felt = false;
};

class HapticSystem final : public WorldService {
public:
    static constexpr size_t RecentCapacity = 64;

    explicit HapticSystem(World& world) : world(world) {}

    /// The backend, not owned; it must outlive its use here (null: log only). The app sets it once.
    void SetBackend(HapticBackend* value) { backend = value; }

    /// Vibrates with the pattern (no fallback to a plain buzz) and records it.
    void Play(HapticPattern pattern);
    /// Play on the current world; nothing without one.
    static void Vibrate(HapticPattern pattern);

    /// Patterns recorded in the last `seconds` of real time, oldest first (at most RecentCapacity).
    void Recent(double seconds, std::vector<PlayedHaptic>& out) const;
    [[nodiscard]] uint64_t TotalPlays() const { return recent.Total(); }

private:
    World& world;
    HapticBackend* backend = nullptr;
    RecentRing<PlayedHaptic, RecentCapacity> recent;
};

} // namespace engine
