/*
 * Plays one-shot clips on a single audio source and keeps an on/off switch in the preferences.
 * Random and indexed play both end in PlaySoundByClip. The switch acts on the source's mute flag,
 * so play requests are still passed on while sound is off.
 */
#include "game/services/PlaySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlaySound)

void PlaySound::Awake() {
    // Writes the stored choice back once, so the source starts in step with it.
    if (IsActive())
        EnableSound();
    else
        DisableSound();
}

void PlaySound::PlayRandom() {
    if (sounds.empty()) return;
    PlaySoundAtIndex(engine::Rng().Range(0, static_cast<int>(sounds.size())));
}

void PlaySound::PlaySoundAtIndex(int index) {
    // The sign is tested before the cast, since -1 as size_t becomes a huge number. With 3 clips,
    // 0 to 2 pass and 3 is reported.
    if (index < 0 || static_cast<size_t>(index) >= sounds.size()) {
        engine::Log::Warning("PlaySound on \"" + GetGameObject().GetName() + "\": no clip at index " +
                                 std::to_string(index) + " (the list holds " + std::to_string(sounds.size()) +
                                 "); fix the index bound in the content",
                             this);
        return;
    }
    PlaySoundByClip(sounds[static_cast<size_t>(index)]);
}

void PlaySound::PlaySoundByClip(std::string_view clip) {
    if (engine::AudioSource* s = source.Get()) s->PlayOneShot(clip);
}

void PlaySound::EnableSound() {
    if (engine::AudioSource* s = source.Get()) s->SetMute(false);
    engine::Prefs::SetInt(EnabledKey, 0);
}

void PlaySound::DisableSound() {
    if (engine::AudioSource* s = source.Get()) s->SetMute(true);
    engine::Prefs::SetInt(EnabledKey, 1);
}

bool PlaySound::IsActive() const {
    // A key that was never written reads as 0, so sound starts on.
    return engine::Prefs::GetInt(EnabledKey, 0) == 0;
}

} // namespace game
