#pragma once
// AudioSystem: the world's sound service. Routes plays to the backend (if any) and remembers what
// was played recently, so that checks from outside (the state dump) can see sounds without a device.
#include "engine/audio/AudioBackend.h"
#include "engine/core/RecentRing.h"
#include "engine/core/World.h"

#include <array>
#include <vector>

namespace engine {

/// One play, as recorded.
struct PlayedSound {
    /// Clip name, cut to 39 characters.
    std::array<char, 40> clip{};
    /// Real seconds since the world started (FrameClock::unscaledTime) when it was asked for.
    double realTime = 0.0;
    float volume = 1.0f;
    float pitch = 1.0f;
    /// Asked for on a muted source: recorded, not heard.
    bool muted = false;
    /// Whether the backend started a voice (false without a backend or with an unknown clip).
    bool started = false;
};

class AudioSystem final : public WorldService {
public:
    static constexpr size_t RecentCapacity = 64;

    explicit AudioSystem(World& world) : world(world) {}

    /// The backend, not owned; it must outlive its use here (null: silent). The app sets it once.
    void SetBackend(AudioBackend* value) { backend = value; }
    [[nodiscard]] AudioBackend* Backend() const { return backend; }

    /// Starts a sound and records it. A muted sound starts at volume 0, so unmuting a looping
    /// source is heard at once. Returns the voice, or 0.
    VoiceId Play(const AudioPlayRequest& request, bool muted);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    [[nodiscard]] bool IsPlaying(VoiceId voice) const;

    /// Plays recorded in the last `seconds` of real time, oldest first (at most RecentCapacity).
    void Recent(double seconds, std::vector<PlayedSound>& out) const;
    /// Every play recorded since the world started.
    [[nodiscard]] uint64_t TotalPlays() const { return recent.Total(); }

private:
    World& world;
    AudioBackend* backend = nullptr;
    RecentRing<PlayedSound, RecentCapacity> recent;
};

} // namespace engine
