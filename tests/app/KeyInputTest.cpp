// Keys from the window and from scripts: SDL's key codes as the game's keys, and a press handed to
// engine/input reaching a component in the next frame.
#include "app/InputBridge.h"
#include "app/SdlKeyMap.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "tests/app/ParamName.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

using engine::Key;

namespace {

// Checks a table that pairs SDL key codes with the key `app::KeyFromSdl` should give, including
// codes it should turn down. A second test feeds presses into a test world between steps and lets
// a small component note what it reads in each frame. There the order of feeding and stepping
// matters, since the collected string has one letter for each stepped frame.
struct Mapped {
    SDL_Keycode sdl;
    bool known;
    Key key;
};

void PrintTo(const Mapped& m, std::ostream* os) {
    *os << SDL_GetKeyName(m.sdl);
}

class SdlKeyMap : public ::testing::TestWithParam<Mapped> {};

TEST_P(SdlKeyMap, MapsTheKeysTheGameNamesAndIgnoresTheRest) {
    // No row of the table expects Tab, so a key still at Tab shows that nothing was written to it.
    Key key = Key::Tab;
    EXPECT_EQ(app::KeyFromSdl(GetParam().sdl, key), GetParam().known);
    EXPECT_EQ(key, GetParam().known ? GetParam().key : Key::Tab) << "an unknown key leaves the output alone";
}

// In the rows marked false, `Key::A` only fills the field; the test compares those with Tab.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyMap,
    ::testing::Values(Mapped{SDLK_a, true, Key::A}, Mapped{SDLK_s, true, Key::S},
                      Mapped{SDLK_z, true, Key::Z}, Mapped{SDLK_0, true, Key::Digit0},
                      Mapped{SDLK_9, true, Key::Digit9}, Mapped{SDLK_SPACE, true, Key::Space},
                      Mapped{SDLK_RETURN, true, Key::Enter}, Mapped{SDLK_KP_ENTER, true, Key::Enter},
                      Mapped{SDLK_ESCAPE, true, Key::Escape}, Mapped{SDLK_LEFT, true, Key::Left},
                      Mapped{SDLK_F4, true, Key::F4}, Mapped{SDLK_F5, false, Key::A},
                      Mapped{SDLK_LSHIFT, false, Key::A}, Mapped{SDLK_KP_1, false, Key::A},
                      Mapped{SDLK_UNKNOWN, false, Key::A}),
    [](const ::testing::TestParamInfo<Mapped>& info) {
        return apptest::ParamName(SDL_GetKeyName(info.param.sdl), info.index);
    });

/// Writes, frame by frame, what it reads of S: "d" pressed this frame, "h" held, "-" neither.
struct KeyReader : engine::Component {
    std::string seen;
    void Update() override {
        const engine::KeyboardInput& keys = engine::KeyboardInput::Get();
        // Pressed is asked before held, so a frame that counts as both gives 'd'.
        seen += keys.GetKeyDown(Key::S) ? 'd' : keys.GetKey(Key::S) ? 'h' : '-';
    }
};

TEST(KeyInput, AFedPressReachesAComponentInTheNextFrameOnly) {
    engine::test::TestWorld tw;
    KeyReader& reader = tw.Add<KeyReader>("Reader");
    tw.Step();
    app::FeedKeyPress(tw.GetWorld(), Key::S);
    tw.Step(3);
    app::FeedKeyDown(tw.GetWorld(), Key::S);
    tw.Step(2);
    app::FeedKeyUp(tw.GetWorld(), Key::S);
    tw.Step();
    // One idle frame gives "-", the press "d--" over three frames, the held key "dh" over two, and
    // its release "-".
    EXPECT_EQ(reader.seen, "-d--dh-");
}

} // namespace
