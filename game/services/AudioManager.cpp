/*
 * Plays effects from a table through one audio source and carries the stored sound switch over to
 * that source's mute flag. Enabling reads the switch and subscribes to the event bus; the
 * level-loaded event reads it again and applies it. Pitch changes go to the same source and are
 * undone by a timer.
 */
#include "game/services/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/flow/Flow.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/EventManager.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(AudioManager)
ENGINE_CONTENT_FILE_FIELD(SFX, Clip, "sounds/", ".wav")

void AudioManager::OnEnable() {
    // The settings sheet flips the switch from what it shows, the stored choice: start from it too, or
    // a press before the level has loaded would store the opposite of what the sheet then shows. It is
    // applied to the source when the level loads.
    soundState = engine::Prefs::GetInt(SoundKey, 1);
    // Only logged: Play, SetPitch and GetSoundState each skip a missing source, so the switch can
    // still be flipped and stored.
    if (!audioSource)
        engine::Log::Error("AudioManager on \"" + GetGameObject().GetName() +
                               "\": audioSource is not set; set it to the AudioSource that plays the effects",
                           this);
    if (EventManager* bus = EventManager::Instance()) {
        bus->SubscribeEvent(
            GameEvent::GameWon, *this, [this] { Play(AudioType::Success); },
            EventManager::Lifetime::UntilDisable);
        bus->SubscribeEvent(
            GameEvent::LevelLoaded, *this, [this] { LoadSoundState(); },
            EventManager::Lifetime::UntilDisable);
    }
    published = engine::StateRegistry::Publish("AudioManager", [this](engine::StateWriter& w) {
        w.Int("soundState", soundState);
        w.Float("pitch", Pitch());
        w.Bool("muted", Muted());
    });
    publishedPlayed = engine::StateRegistry::PublishList("SoundsPlayed", [this](engine::StateWriter& w) {
        played.WriteItems(w, GetWorld().Clock().unscaledTime);
    });
}

// The bus subscriptions have no line here because they were made with the UntilDisable lifetime.
void AudioManager::OnDisable() {
    published.Reset();
    publishedPlayed.Reset();
    pitchReset.Dispose();
}

void AudioManager::LoadSoundState() {
    soundState = engine::Prefs::GetInt(SoundKey, 1);
    GetSoundState();
}

// A muted source is still handed the clip, but the sound then stays out of the SoundsPlayed list.
void AudioManager::Play(AudioType audioType) {
    const auto row =
        std::find_if(sfx.begin(), sfx.end(), [&](const SFX& s) { return s.audioType == audioType; });
    if (row == sfx.end()) return;
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    source->PlayOneShot(row->Clip);
    if (!source->mute) played.Record(AudioTypeName(audioType), GetWorld().Clock().unscaledTime);
}

void AudioManager::ToggleSound() {
    soundState = soundState == 1 ? 0 : 1;
    GetSoundState();
    engine::Prefs::SetInt(SoundKey, soundState);
}

void AudioManager::GetSoundState() {
    if (engine::AudioSource* source = audioSource.Get()) source->SetMute(soundState != 1);
}

// The pending reset is dropped first, so an earlier call's timer cannot cut a later change short.
// From pitch 1, two quick calls with 0.1 give 1.2, and the reset to 1 counts from the second.
void AudioManager::SetPitch(float multiplier) {
    pitchReset.Dispose();
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    source->pitch = std::clamp(source->pitch + multiplier, -1.0f, 3.0f);
    pitchReset = engine::Observable::Timer(PitchResetSeconds).TakeUntilDestroy(*this).Subscribe([this] {
        if (engine::AudioSource* s = audioSource.Get()) s->pitch = 1.0f;
    });
}

float AudioManager::Pitch() const {
    const engine::AudioSource* source = audioSource.Get();
    return source ? source->pitch : 1.0f;
}

// Without a source the answer comes from the switch itself, the same test GetSoundState applies.
bool AudioManager::Muted() const {
    const engine::AudioSource* source = audioSource.Get();
    return source ? source->mute : soundState != 1;
}

} // namespace game
