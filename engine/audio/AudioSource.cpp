/*
 * Starts voices through the world's AudioSystem and keeps their ids, which Stop and the mute and
 * volume setters use to reach them later. Disabling the component stops the tracked voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource)
ENGINE_CONTENT_FILE_FIELD(AudioSource, clip, "sounds/", ".wav")

void AudioSource::Play() {
    if (clip.empty()) return;
    AudioSystem& audio = GetWorld().Service<AudioSystem>();
    // Must precede the assignment below: once its id is overwritten, a looping old voice could no
    // longer be stopped from here.
    audio.Stop(mainVoice);
    mainVoice = audio.Play({clip, volume, pitch, loop}, mute);
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    if (clipName.empty()) return;
    AudioSystem& audio = GetWorld().Service<AudioSystem>();
    // The slots form a ring: the ninth one-shot takes slot 0 again, and the voice it displaces
    // plays on beyond the reach of Stop and mute.
    const size_t slot = nextOneShot++ % TrackedOneShots;
    oneShots[slot] = audio.Play({clipName, volume * volumeScale, pitch, false}, mute);
    oneShotScales[slot] = volumeScale;
}

void AudioSource::Stop() {
    AudioSystem* audio = GetWorld().FindService<AudioSystem>();
    if (!audio) return;
    audio->Stop(mainVoice);
    mainVoice = 0;
    for (VoiceId& v : oneShots) {
        audio->Stop(v);
        v = 0;
    }
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* audio = GetWorld().FindService<AudioSystem>();
    return audio && audio->IsPlaying(mainVoice);
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplyVolume();
}

void AudioSource::SetVolume(float value) {
    volume = value;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioSystem* audio = GetWorld().FindService<AudioSystem>();
    if (!audio) return;
    audio->SetVolume(mainVoice, HeardVolume(1.0f));
    for (size_t i = 0; i < TrackedOneShots; ++i)
        audio->SetVolume(oneShots[i], HeardVolume(oneShotScales[i]));
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
