#pragma once
// Plain RIFF WAVE writing: mono, 16-bit PCM.
#include <string>
#include <vector>

namespace tools {

/// Writes samples (-1..1, clamped) as a mono 16-bit PCM WAV file. Returns false when the file
/// cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

} // namespace tools
