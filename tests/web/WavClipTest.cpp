// The browser reads the sound clips itself (no SDL_mixer): the shipped clips must load, and a
// broken file must be refused with its reason rather than read past its end.
#include "app/web/WavClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// RIFF numbers are little-endian, so the low byte goes first whatever the host's byte order:
// 0x1234 becomes 34 12.
void Put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}
// Low half first, for the same reason: 44100 is 0xAC44 and becomes 44 AC 00 00.
void Put32(std::string& s, unsigned v) {
    Put16(s, v & 0xffff);
    Put16(s, v >> 16);
}
// Builds an id, a 32-bit size and the body. The default `declared` of ~0u means the body's true
// size; another value makes the header disagree with the body. The padding byte is not counted in
// the size: "abc" declares 3 but takes 8 + 3 + 1 = 12 bytes.
std::string Chunk(const std::string& id, const std::string& body, unsigned declared = ~0u) {
    std::string s = id;
    Put32(s, declared == ~0u ? static_cast<unsigned>(body.size()) : declared);
    s += body;
    if (body.size() % 2) s += '\0'; // chunks are padded to an even size
    return s;
}
// The 16-byte format body. The two derived fields are bytes per second and bytes per frame: 22050
// Hz mono at 16 bits gives 44100 and 2.
std::string Format(unsigned format, unsigned channels, unsigned rate, unsigned bits) {
    std::string f;
    Put16(f, format);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * channels * bits / 8);
    Put16(f, channels * bits / 8);
    Put16(f, bits);
    return Chunk("fmt ", f);
}
std::string Riff(const std::string& chunks) {
    std::string s = "RIFF";
    // The RIFF size covers what follows it, so the 4 bytes of "WAVE" are added to the chunks.
    Put32(s, static_cast<unsigned>(chunks.size() + 4));
    return s + "WAVE" + chunks;
}

TEST(WavClip, ReadsPcmPastOtherChunks) {
    // An odd-sized LIST chunk (padded) and a fact chunk before the data are skipped.
    const std::string samples("\x01\x02\x03\x04\x05\x06", 6);
    // A reader that forgot the padding after "abc" would look for the fact chunk one byte early
    // and never reach the data.
    const std::string file =
        Riff(Format(1, 1, 22050, 16) + Chunk("LIST", "abc") + Chunk("fact", "1234") + Chunk("data", samples));
    app::WavClip clip;
    std::string error;
    ASSERT_TRUE(app::ParseWav(file, clip, error)) << error;
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.sampleRate, 22050);
    EXPECT_EQ(clip.bitsPerSample, 16);
    EXPECT_EQ(std::string(clip.samples.begin(), clip.samples.end()), samples);
}

TEST(WavClip, DropsATornLastFrame) {
    // Stereo 16-bit frames are 4 bytes: the 2 bytes after the first frame are not a frame.
    app::WavClip clip;
    std::string error;
    // 6 bytes hold one whole 4-byte frame, so 4 bytes are kept; loading still succeeds.
    ASSERT_TRUE(
        app::ParseWav(Riff(Format(1, 2, 44100, 16) + Chunk("data", std::string(6, '\x7f'))), clip, error));
    EXPECT_EQ(clip.samples.size(), 4u);
}

TEST(WavClip, RefusesWhatItCannotPlay) {
    struct Case {
        const char* name;
        std::string file;
        const char* says;
    };
    // Each case pairs a file with a fragment its message must contain, so a refusal for the wrong
    // reason fails too. Format tag 1 is PCM and 3 is floating point. The "cut short" data chunk
    // declares 4000 bytes but holds 2, and the short format chunk has 4 of its 16 bytes.
    const Case cases[] = {
        {"empty", "", "not a RIFF WAVE"},
        {"not WAVE", "RIFF\x04\0\0\0AVI ", "not a RIFF WAVE"},
        {"float samples", Riff(Format(3, 1, 22050, 32) + Chunk("data", "1234")), "not PCM"},
        {"24-bit", Riff(Format(1, 1, 22050, 24) + Chunk("data", "123456")), "24 bits"},
        {"six channels", Riff(Format(1, 6, 22050, 16) + Chunk("data", "123456789012")), "6 channel"},
        {"data first", Riff(Chunk("data", "1234") + Format(1, 1, 22050, 16)), "before the format"},
        {"no data", Riff(Format(1, 1, 22050, 16)), "no data chunk"},
        {"no format", Riff(Chunk("LIST", "abcd")), "no format chunk"},
        {"cut short", Riff(Format(1, 1, 22050, 16) + Chunk("data", "12", 4000)), "cut short"},
        {"format cut short", Riff(Chunk("fmt ", "1234")), "cut short"},
    };
    for (const Case& c : cases) {
        // A fresh clip and error for each case, so an earlier message can't satisfy a later check.
        app::WavClip clip;
        std::string error;
        EXPECT_FALSE(app::ParseWav(c.file, clip, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

TEST(WavClip, EveryShippedClipLoads) {
    int clips = 0;
    // GAME_SOURCE_DIR must be a string literal macro, as it is joined to the folder name at
    // compile time. Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(GAME_SOURCE_DIR "/content/sounds")) {
        if (entry.path().extension() != ".wav") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator stop the line from being parsed as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        app::WavClip clip;
        std::string error;
        EXPECT_TRUE(app::ParseWav(bytes, clip, error)) << entry.path() << ": " << error;
        EXPECT_FALSE(clip.samples.empty()) << entry.path();
        ++clips;
    }
    // Without this count, a folder with no .wav files would pass having tested nothing.
    EXPECT_GT(clips, 0);
}

} // namespace
