// Keys fed between frames, read by the frame that follows.
#include "tests/support/TestWorld.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes down one string a frame with the states it saw for S. An empty string stands for a frame
// in which nothing was reported, so the list also pins down when each state appeared.
struct KeyReader : Component {
    std::vector<std::string> seen;
    void Update() override {
        auto& keys = KeyboardInput::Get();
        std::string frame;
        if (keys.GetKeyDown(Key::S)) frame += "down ";
        if (keys.GetKey(Key::S)) frame += "held ";
        if (keys.GetKeyUp(Key::S)) frame += "up ";
        seen.push_back(frame);
    }
};

TEST(KeyboardInput, APressIsSeenForOneFrameTheHoldUntilTheRelease) {
    test::TestWorld tw;
    auto& reader = tw.Add<KeyReader>("Reader");
    auto& keys = tw.GetWorld().Service<KeyboardInput>();
    keys.KeyDown(Key::S);
    tw.Step();
    keys.KeyDown(Key::S); // the window's auto-repeat: not a new press
    tw.Step();
    // In the frame of a release the key reports up and no longer held.
    keys.KeyUp(Key::S);
    tw.Step();
    tw.Step();
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"down held ", "held ", "up ", ""}));
}

TEST(KeyboardInput, ATapBetweenTwoFramesIsNotLost) {
    test::TestWorld tw;
    auto& reader = tw.Add<KeyReader>("Reader");
    auto& keys = tw.GetWorld().Service<KeyboardInput>();
    keys.KeyDown(Key::S);
    // Both events arrive before a single frame has run. The press is shown in the first frame, as
    // down and held, and the release is put off to the second, so a reader of either flag sees the
    // tap.
    keys.KeyUp(Key::S);
    tw.Step();
    tw.Step();
    tw.Step();
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"down held ", "up ", ""}));
}

TEST(KeyboardInput, OtherKeysAndAnUnknownKeyDoNotTouchTheReadKey) {
    test::TestWorld tw;
    auto& reader = tw.Add<KeyReader>("Reader");
    auto& keys = tw.GetWorld().Service<KeyboardInput>();
    keys.KeyDown(Key::A);
    // A value past the end of the key range must be ignored and must not be written over the state
    // of another key.
    keys.KeyDown(static_cast<Key>(KeyCount + 5));
    tw.Step();
    EXPECT_EQ(reader.seen, (std::vector<std::string>{""}));
    EXPECT_TRUE(keys.GetKey(Key::A));
    // Reading a key outside the range answers false, below zero as well as above.
    EXPECT_FALSE(keys.GetKey(static_cast<Key>(-1)));
}

// key is compared only when parses is true, so the failing rows leave it at its default.
struct KeyNameCase {
    const char* text;
    bool parses;
    Key key;
};

class KeyNames : public ::testing::TestWithParam<KeyNameCase> {};

TEST_P(KeyNames, ParseByTheNameOnTheKey) {
    const KeyNameCase& c = GetParam();
    // Starts as a key that no row expects, so a ParseKey that returned true without writing its
    // result would be caught.
    Key key = Key::A;
    ASSERT_EQ(ParseKey(c.text, key), c.parses);
    if (c.parses) {
        EXPECT_EQ(key, c.key);
        // Single letters parse in either case and the name comes back in upper case, so "s" is
        // compared as "S". Longer names must match exactly, which is why "Space" parses and
        // "space" does not.
        EXPECT_EQ(KeyName(key).size() == 1 ? std::string(1, static_cast<char>(std::toupper(c.text[0])))
                                           : std::string(c.text),
                  std::string(KeyName(key)));
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyNames,
                         ::testing::Values(KeyNameCase{"S", true, Key::S}, KeyNameCase{"s", true, Key::S},
                                           KeyNameCase{"Space", true, Key::Space},
                                           KeyNameCase{"Digit1", true, Key::Digit1},
                                           KeyNameCase{"F4", true, Key::F4}, KeyNameCase{"space", false, {}},
                                           KeyNameCase{"", false, {}}, KeyNameCase{"SS", false, {}}));

} // namespace
