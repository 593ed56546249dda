/*
 * Records a play in the ring of recent sounds before it reaches the backend, so it is remembered
 * even when no voice starts, while the calls on a voice do nothing for voice 0 or without a
 * backend.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstring>

namespace engine {

VoiceId AudioSystem::Play(const AudioPlayRequest& request, bool muted) {
    PlayedSound& slot = recent.Record();
    // One byte is kept for the terminator: a 50-character name is stored as its first 39
    // characters.
    const size_t length = std::min(request.clip.size(), slot.clip.size() - 1);
    std::memcpy(slot.clip.data(), request.clip.data(), length);
    slot.clip[length] = '\0';
    slot.realTime = world.Clock().unscaledTime;
    slot.volume = request.volume;
    slot.pitch = request.pitch;
    slot.muted = muted;
    slot.started = false;
    // A pitch of zero or less is silence (the clip would never advance), not an error.
    if (!backend || request.pitch <= 0.0f) return 0;
    // The caller's request is const, so muting changes a copy; the slot has already recorded the
    // volume that was asked for.
    AudioPlayRequest heard = request;
    if (muted) heard.volume = 0.0f;
    const VoiceId voice = backend->Play(heard);
    slot.started = voice != 0;
    return voice;
}

void AudioSystem::Stop(VoiceId voice) {
    if (backend && voice) backend->Stop(voice);
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    if (backend && voice) backend->SetVolume(voice, volume);
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    return backend && voice && backend->IsPlaying(voice);
}

void AudioSystem::Recent(double seconds, std::vector<PlayedSound>& out) const {
    recent.ForEachSince(world.Clock().unscaledTime - seconds,
                        [&](const PlayedSound& s) { out.push_back(s); });
}

} // namespace engine
