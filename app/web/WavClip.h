#pragma once
// A sound clip read from a RIFF WAVE file: 8- or 16-bit PCM, mono or stereo, as the sound maker
// writes them. The browser's OpenAL takes the samples as they are; pitch is its own source setting.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct WavClip {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    /// The "data" chunk, little-endian as in the file.
    std::vector<uint8_t> samples;
};

/// Parses a whole file's bytes. False with the reason in error for anything but PCM of 1 or 2
/// channels at 8 or 16 bits, or a file cut short.
bool ParseWav(std::string_view bytes, WavClip& out, std::string& error);

} // namespace app
