/*
 * Reads a WAV file in one pass over its chunks: the format chunk fills in and checks the clip's
 * layout, then the data chunk uses that layout to copy whole frames and ends the parse.
 */
#include "app/web/WavClip.h"

#include <algorithm>

namespace app {

namespace {

// The caller makes sure four bytes exist at this offset. Going through uint8_t matters because a
// signed char of 0x80 or more would spread its sign over the higher bytes.
uint32_t Le32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t Le16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

} // namespace

// The format fields are written to out before they are checked, so after a false result out may be
// partly filled.
bool ParseWav(std::string_view bytes, WavClip& out, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    size_t at = 12;
    // Chunks are walked by their sizes, so a LIST or fact chunk before the data is skipped.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = Le32(bytes, at + 4);
        const size_t body = at + 8;
        const size_t available = bytes.size() - body;
        if (id == "fmt ") {
            // Checks both the declared size and the bytes really present, since the reads below
            // reach body + 15.
            if (size < 16 || available < 16) {
                error = "the format chunk is cut short";
                return false;
            }
            const uint16_t format = Le16(bytes, body);
            out.channels = Le16(bytes, body + 2);
            // A rate too large for int turns negative and is refused below.
            out.sampleRate = static_cast<int>(Le32(bytes, body + 4));
            out.bitsPerSample = Le16(bytes, body + 14);
            if (format != 1) {
                error = "format " + std::to_string(format) + " is not PCM (1)";
                return false;
            }
            if (out.channels < 1 || out.channels > 2 || (out.bitsPerSample != 8 && out.bitsPerSample != 16) ||
                out.sampleRate <= 0) {
                error = std::to_string(out.channels) + " channel(s) of " + std::to_string(out.bitsPerSample) +
                        " bits at " + std::to_string(out.sampleRate) +
                        " Hz (1 or 2 channels of 8 or 16 bits)";
                return false;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return false;
            }
            if (size > available) {
                error = "the data chunk is cut short (" + std::to_string(available) + " of " +
                        std::to_string(size) + " bytes)";
                return false;
            }
            const size_t frame = static_cast<size_t>(out.channels) * (out.bitsPerSample / 8);
            // For 16-bit stereo a frame is 4 bytes, so 10 bytes of data keep 8.
            const size_t whole = size - size % frame; // a torn last frame is not played
            out.samples.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                               bytes.begin() + static_cast<std::ptrdiff_t>(body + whole));
            return true;
        }
        // Chunks are padded to an even size.
        const size_t next = body + static_cast<size_t>(size) + (size & 1u);
        // Where size_t has 32 bits, a huge size can wrap the sum around; stopping here keeps the
        // walk from going backwards forever.
        if (next <= at) break;
        at = next;
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

} // namespace app
