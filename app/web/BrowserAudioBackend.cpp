/*
 * Plays clips through a fixed pool of OpenAL sources, one per voice. Play fetches the clip's
 * buffer from a cache filled on first use, takes a source that is not playing and returns an id
 * made of the slot and its start count. Stop, SetVolume and IsPlaying turn the id back into a slot
 * through VoiceOf, so an id from an earlier sound does nothing once its slot is reused. Open makes
 * the context current before the first al call, because those calls act on the current context.
 */
#include "app/web/BrowserAudioBackend.h"

#include "app/web/WavClip.h"
#include "engine/content/ContentPath.h"
#include "engine/log/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace app {

// Each failure closes what was already opened, so a null result leaves no device or context
// behind.
std::unique_ptr<BrowserAudioBackend> BrowserAudioBackend::Open(const std::string& soundsDir) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        engine::Log::Info("no audio device (the browser offers no Web Audio): the game stays silent");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        engine::Log::Info("no audio device (Web Audio refused a context): the game stays silent");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<BrowserAudioBackend> backend(new BrowserAudioBackend(soundsDir));
    backend->device = device;
    backend->context = context;
    alGenSources(Voices, backend->sources.data());
    engine::Log::Info("audio: Web Audio, " + std::to_string(Voices) + " voices, clips from " + soundsDir);
    return backend;
}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, and a context
// has to stop being current before it is destroyed and its device closed.
BrowserAudioBackend::~BrowserAudioBackend() {
    for (unsigned source : sources)
        alSourceStop(source);
    alDeleteSources(Voices, sources.data());
    for (auto& [name, buffer] : buffers)
        if (buffer) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
}

unsigned BrowserAudioBackend::Buffer(std::string_view name) {
    if (auto it = buffers.find(name); it != buffers.end()) return it->second;
    // The entry starts as 0 before loading, so a failed clip is remembered and later calls return
    // 0 without reading the file or warning again. Map nodes do not move, so the reference stays
    // valid.
    unsigned& buffer = buffers[std::string(name)];
    const std::string file = std::string(name) + ".wav";
    const std::string path = soundsDir + "/" + file;
    std::string resolved, why;
    if (!engine::content::ResolveInContent(soundsDir, file, resolved, &why)) {
        engine::Log::Warning(path + ": sound name \"" + std::string(name) + "\" refused: " + why);
        return 0;
    }
    std::ifstream in(resolved, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WavClip clip;
    std::string error = in ? "" : "the file cannot be read";
    if (!in || !ParseWav(bytes, clip, error)) {
        engine::Log::Warning(path + ": cannot load the sound \"" + std::string(name) + "\" (" + error +
                             "); add the clip to tools/soundmaker/recipes.json and run the sounds target");
        return 0;
    }
    // WAV and OpenAL agree on unsigned 8-bit and signed 16-bit samples, so the bytes need no
    // conversion.
    const ALenum format = clip.channels == 1
                              ? (clip.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
                              : (clip.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format, clip.samples.data(), static_cast<ALsizei>(clip.samples.size()),
                 clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        engine::Log::Warning(path + ": Web Audio refused the sound \"" + std::string(name) + "\"");
        alDeleteBuffers(1, &buffer);
        buffer = 0;
    }
    return buffer;
}

engine::VoiceId BrowserAudioBackend::Play(const engine::AudioPlayRequest& request) {
    const unsigned buffer = Buffer(request.clip);
    if (!buffer) return 0;
    int voice = -1;
    for (int i = 0; i < Voices; ++i) {
        ALint state = AL_STOPPED;
        alGetSourcei(sources[i], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            voice = i;
            break;
        }
    }
    if (voice < 0) return 0; // every voice busy: this sound is dropped
    const unsigned source = sources[voice];
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, std::clamp(request.volume, 0.0f, 1.0f));
    // OpenAL wants a pitch above zero; zero or less falls back to normal speed.
    alSourcef(source, AL_PITCH, request.pitch > 0.0f ? request.pitch : 1.0f);
    alSourcei(source, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
    const uint32_t gen = ++generation[voice];
    // The low byte is the slot plus one, so a started voice differs from the 0 that means no
    // sound. Slot 4 on its third start gives 3 * 256 + 5 = 773.
    return (static_cast<engine::VoiceId>(gen) << 8) | static_cast<engine::VoiceId>(voice + 1);
}

// Undoes Play's packing: 773 gives slot 4 and start count 3. If that slot has started again its
// count is 4, and the result is -1.
int BrowserAudioBackend::VoiceOf(engine::VoiceId voice) const {
    const int index = static_cast<int>(voice & 0xff) - 1;
    if (index < 0 || index >= Voices) return -1;
    return generation[index] == static_cast<uint32_t>(voice >> 8) ? index : -1;
}

void BrowserAudioBackend::Stop(engine::VoiceId voice) {
    if (const int index = VoiceOf(voice); index >= 0) alSourceStop(sources[index]);
}

void BrowserAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
    if (const int index = VoiceOf(voice); index >= 0)
        alSourcef(sources[index], AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

bool BrowserAudioBackend::IsPlaying(engine::VoiceId voice) const {
    const int index = VoiceOf(voice);
    if (index < 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(sources[index], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace app
