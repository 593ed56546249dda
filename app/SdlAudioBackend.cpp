/*
 * Plays the game's sound clips through SDL_mixer, one mixer channel per voice. Open starts the
 * audio device and reads back its real format. Play then finds the clip, loading it on first use,
 * picks a copy resampled for the pitch and returns a voice id. Stop, SetVolume and IsPlaying turn
 * that id back into a channel through ChannelOf, which rejects ids whose channel has since been
 * given to another sound.
 */
#include "app/SdlAudioBackend.h"

#include "engine/content/ContentPath.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace app {

// Null means no sound could be set up; a failure at the second step also undoes the first.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const std::string& soundsDir) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info(std::string("no audio device (") + SDL_GetError() + "): the game stays silent");
        return nullptr;
    }
    // 22 kHz mono matches the clips, so SDL_mixer converts nothing unless the device insists.
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 512) != 0) {
        engine::Log::Info(std::string("no audio device (") + Mix_GetError() + "): the game stays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(soundsDir));
    Uint16 format = 0;
    // The device may differ from what was asked, and ChunkFor must know the real layout because it
    // works on the raw samples.
    Mix_QuerySpec(&backend->frequency, &format, &backend->channels);
    backend->sixteenBit = format == AUDIO_S16SYS;
    Mix_AllocateChannels(Voices);
    engine::Log::Info("audio: " + std::to_string(backend->frequency) + " Hz, " +
                      std::to_string(backend->channels) + " channel(s), clips from " + soundsDir);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips) {
        for (auto& [step, p] : clip.pitched)
            Mix_FreeChunk(p.chunk);
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioBackend::Clip& SdlAudioBackend::Find(std::string_view name) {
    auto it = clips.find(name);
    if (it != clips.end()) return it->second;
    // The entry is made before loading, so a failed clip stays in the map without a chunk: it is
    // warned about once and not tried again at each play.
    Clip& clip = clips[std::string(name)];
    std::string path = soundsDir + "/" + std::string(name) + ".wav", resolved, why;
    if (!engine::content::ResolveInContent(soundsDir, std::string(name) + ".wav", resolved, &why)) {
        engine::Log::Warning(path + ": sound name \"" + std::string(name) + "\" refused: " + why);
        return clip;
    }
    clip.chunk = Mix_LoadWAV(resolved.c_str());
    if (!clip.chunk)
        engine::Log::Warning(path + ": cannot load the sound \"" + std::string(name) + "\" (" +
                             Mix_GetError() +
                             "); add the clip to tools/soundmaker/recipes.json and run the sounds target");
    return clip;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(Clip& clip, float pitch) {
    // Pitches are rounded to whole steps so that near-equal ones share a cached copy; the minimum
    // of 1 keeps the ratio above zero.
    const int step = std::max(1, static_cast<int>(std::lround(pitch / PitchStep)));
    const int unity = static_cast<int>(std::lround(1.0f / PitchStep));
    if (step == unity || !sixteenBit || channels <= 0) return clip.chunk;
    auto it = clip.pitched.find(step);
    if (it != clip.pitched.end()) return it->second.chunk;

    // Linear interpolation per frame of the device's channels; a pitch of p reads the source p
    // frames per output frame, so the copy is 1/p as long.
    const float ratio = static_cast<float>(step) * PitchStep;
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(channels);
    const size_t sourceFrames = clip.chunk->alen / frameBytes;
    const size_t outFrames =
        std::max<size_t>(1, static_cast<size_t>(static_cast<float>(sourceFrames) / ratio));
    std::vector<int16_t> source(sourceFrames * channels);
    std::memcpy(source.data(), clip.chunk->abuf, source.size() * sizeof(int16_t));
    Pitched& p = clip.pitched[step];
    p.samples.resize(outFrames * frameBytes);
    auto* out = reinterpret_cast<int16_t*>(p.samples.data());
    for (size_t f = 0; f < outFrames; ++f) {
        // With a ratio of 1.5, output frame 3 reads position 4.5: halfway between source frames 4
        // and 5.
        const float at = static_cast<float>(f) * ratio;
        const size_t i = std::min(static_cast<size_t>(at), sourceFrames - 1);
        // The last frame has no successor and is blended with itself.
        const size_t j = std::min(i + 1, sourceFrames - 1);
        const float t = at - static_cast<float>(i);
        for (int c = 0; c < channels; ++c) {
            const float a = source[i * channels + c];
            const float b = source[j * channels + c];
            out[f * channels + c] = static_cast<int16_t>(a + (b - a) * t);
        }
    }
    // The chunk points into p.samples without copying, so that buffer must neither move nor shrink
    // while the chunk exists.
    p.chunk = Mix_QuickLoad_RAW(p.samples.data(), static_cast<Uint32>(p.samples.size()));
    return p.chunk ? p.chunk : clip.chunk;
}

engine::VoiceId SdlAudioBackend::Play(const engine::AudioPlayRequest& request) {
    Clip& clip = Find(request.clip);
    if (!clip.chunk) return 0;
    Mix_Chunk* chunk = ChunkFor(clip, request.pitch);
    const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= Voices) return 0; // every voice busy: this sound is dropped
    // A channel keeps its volume from sound to sound, so it is set at each play.
    Mix_Volume(channel, static_cast<int>(std::clamp(request.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // The id holds the generation above the low byte and channel + 1 in it, so 0 can mean no
    // voice. Generation 3 on channel 2 gives 3 * 256 + 3 = 771.
    const uint32_t gen = ++generation[channel];
    return (static_cast<engine::VoiceId>(gen) << 8) | static_cast<engine::VoiceId>(channel + 1);
}

int SdlAudioBackend::ChannelOf(engine::VoiceId voice) const {
    const int channel = static_cast<int>(voice & 0xff) - 1;
    if (channel < 0 || channel >= Voices) return -1;
    return generation[channel] == static_cast<uint32_t>(voice >> 8) ? channel : -1;
}

// A late call with an old id does nothing, so it can't cut off the sound now using that channel.
void SdlAudioBackend::Stop(engine::VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool SdlAudioBackend::IsPlaying(engine::VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A finished sound's id still matches until its channel is reused, so the mixer is asked as
    // well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

} // namespace app
