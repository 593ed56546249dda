// The browser build's stand-in for floating-point to_chars/from_chars must write and read numbers
// exactly as the desktop's library does: the HUD's money and timers, the script's numbers and the
// command line go through them.
#include "cmake/web/LibcxxCompat.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// The expected text, from the standard library's own to_chars. Without a format it picks the
// shortest text that reads back to the same value. to_chars writes no terminating zero, so the
// string's end is taken from r.ptr.
template <class T> std::string Reference(T value, bool fixed) {
    char buffer[512];
    const auto r = fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                         : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

// Same buffer size and same cut at r.ptr as Reference, so the two strings can be compared
// directly. The error code is checked here, for every caller.
template <class T> std::string Ours(T value, bool fixed) {
    char buffer[512];
    const auto r = web_compat::ToChars(buffer, buffer + sizeof buffer, value, fixed);
    EXPECT_EQ(r.ec, std::errc{});
    return std::string(buffer, r.ptr);
}

TEST(LibcxxCompat, WritesTheShortestFormLikeTheDesktop) {
    // Edge values sit among ordinary ones: negative zero must keep its sign, 1e-45f rounds to the
    // smallest subnormal float, 3.4e38f is close to the largest, and 1e20f and 1e-7f are shorter
    // with an exponent.
    const float samples[] = {0.0f,   -0.0f, 1.0f,   60.0f,  16.67f,  0.1f,    1e-7f,  123456789.0f, 1e20f,
                             -2.5f,  1e38f, 3.4e38f, 1e-45f, 0.5f,   100.0f, 1234.5f, 9.99e-5f};
    for (float v : samples)
        EXPECT_EQ(Ours(v, false), Reference(v, false)) << v;
    // Non-finite values are checked against literal text, since the random loops below skip them.
    EXPECT_EQ(Ours(std::numeric_limits<float>::infinity(), false), "inf");
    EXPECT_EQ(Ours(-std::numeric_limits<float>::infinity(), false), "-inf");
    EXPECT_EQ(Ours(std::numeric_limits<float>::quiet_NaN(), false), "nan");

    // Any float at all, by its bits.
    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        // Random bits spread the samples over all exponents, subnormals included. About 1 in 256
        // has an all-ones exponent, meaning infinity or NaN, and is skipped.
        const float v = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (!std::isfinite(v)) continue;
        // ASSERT stops at the first mismatch instead of printing thousands, and the bits identify
        // the value exactly where a printed decimal may be rounded.
        ASSERT_EQ(Ours(v, false), Reference(v, false)) << "bits " << std::bit_cast<uint32_t>(v);
    }
    for (int i = 0; i < 20000; ++i) {
        // A double needs 64 bits and the generator yields 32 at a time, so two draws are joined.
        const double v = std::bit_cast<double>((static_cast<uint64_t>(random()) << 32) | random());
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(Ours(v, false), Reference(v, false)) << "bits " << std::bit_cast<uint64_t>(v);
    }
}

TEST(LibcxxCompat, WritesFixedNotationLikeTheDesktopForTheGamesNumbers) {
    // Money, times and multipliers: below ten million, down to a millionth.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> magnitude(-6.0f, 7.0f);
    for (int i = 0; i < 50000; ++i) {
        // The exponent is what is uniform, so every decade gets a similar share: an exponent of 2
        // gives 100, one of -2 gives 0.01. Drawing the value itself would leave hardly any samples
        // below 1. Odd turns are negative.
        const float v = std::pow(10.0f, magnitude(random)) * (i % 2 ? -1.0f : 1.0f);
        ASSERT_EQ(Ours(v, true), Reference(v, true)) << v;
    }
    for (float v : {0.0f, 150.0f, 0.25f, 1e-6f, 9999999.0f})
        EXPECT_EQ(Ours(v, true), Reference(v, true)) << v;
}

// "1234.5" takes 6 characters and the buffer holds 3. As with std::to_chars, the failure must
// return the buffer's end as ptr.
TEST(LibcxxCompat, ReportsABufferTooSmall) {
    char buffer[3];
    const auto r = web_compat::ToChars(buffer, buffer + sizeof buffer, 1234.5f, false);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buffer + sizeof buffer);
}

TEST(LibcxxCompat, ReadsNumbersLikeTheDesktop) {
    // Text, then how much of it the desktop's from_chars reads and what it says.
    const char* texts[] = {"1.5",  "-2",   "0.1",  "1e3",  "16.67abc", "+1",     " 1",  "",    "-",
                           ".5",   "5.",   "0x10", "inf",  "-nan",     "1e400",  "abc", "1e",  "3.4028236e38",
                           "1e-5", "007",  "-0",   "1.5.2"};
    for (const char* text : texts) {
        const std::string s(text);
        // Both start from the same marker value, which no text in the list spells, so a parser
        // that reports success without storing a number is caught.
        float expected = -7.0f, ours = -7.0f;
        const auto a = std::from_chars(s.data(), s.data() + s.size(), expected);
        const auto b = web_compat::FromChars(s.data(), s.data() + s.size(), ours);
        EXPECT_EQ(b.ec, a.ec) << '"' << text << '"';
        // Offsets show how much was consumed: "16.67abc" stops after 5 characters, "1e" after 1,
        // and "+1" after 0 because from_chars takes no plus sign.
        EXPECT_EQ(b.ptr - s.data(), a.ptr - s.data()) << '"' << text << '"';
        // Values are compared only where the desktop succeeded. NaN never equals itself, so for
        // "-nan" the error code and length are the whole check.
        if (a.ec == std::errc{} && !std::isnan(expected)) {
            EXPECT_EQ(ours, expected) << '"' << text << '"';
        }
    }
}

} // namespace
