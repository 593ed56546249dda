#pragma once
// The browser's sound: emscripten's OpenAL over Web Audio plays content/sounds/<clip>.wav, any
// number overlapping (32 voices). Pitch is OpenAL's own source setting, so no resampled copies are
// made. The page's audio starts muted until the player first touches it (the browsers' rule); the
// game does not wait for that.
#include "engine/audio/AudioBackend.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace app {

class BrowserAudioBackend final : public engine::AudioBackend {
public:
    static constexpr int Voices = 32;

    /// Opens the browser's audio output. Null when there is none (one info line says the game is
    /// silent). `soundsDir` is the folder of the clips.
    [[nodiscard]] static std::unique_ptr<BrowserAudioBackend> Open(const std::string& soundsDir);
    ~BrowserAudioBackend() override;
    BrowserAudioBackend(const BrowserAudioBackend&) = delete;
    BrowserAudioBackend& operator=(const BrowserAudioBackend&) = delete;

    engine::VoiceId Play(const engine::AudioPlayRequest& request) override;
    void Stop(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    [[nodiscard]] bool IsPlaying(engine::VoiceId voice) const override;

private:
    explicit BrowserAudioBackend(std::string soundsDir) : soundsDir(std::move(soundsDir)) {}
    /// The clip's OpenAL buffer, loaded on first use; 0 when it cannot load (said once).
    unsigned Buffer(std::string_view name);
    [[nodiscard]] int VoiceOf(engine::VoiceId voice) const;

    std::string soundsDir;
    void* device = nullptr;
    void* context = nullptr;
    std::array<unsigned, Voices> sources{};
    std::array<uint32_t, Voices> generation{}; // bumped on each start, so old ids go stale
    std::map<std::string, unsigned, std::less<>> buffers;
};

} // namespace app
