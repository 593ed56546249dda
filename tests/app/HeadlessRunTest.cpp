// Headless runs of the game binary: a script's dump, and the offscreen showcase screenshot.
#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

using apptest::Dumps;

TEST(HeadlessRun, SixtyFrameScriptPrintsItsDump) {
    const std::string dir = apptest::TempDir("dump");
    apptest::WriteText(dir + "/s.txt", "frames 60\ndump\nwait 0.5\n");
    const apptest::GameRun run =
        apptest::RunGame("--headless --seed 7 --script " + dir +
                         "/s.txt --dump-state --pref-int Sound=0 --pref-float currency=12.5 "
                         "--pref-string name=bob");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.out; // the script's, then --dump-state's at exit
    const nlohmann::json& d = dumps[0];
    EXPECT_EQ(d["frame"], 60);
    EXPECT_NEAR(d["gameTime"].get<double>(), 1.0, 1e-4);
    EXPECT_NEAR(d["realTime"].get<double>(), 1.0, 1e-4);
    EXPECT_EQ(d["timeScale"], 1.0);
    EXPECT_FALSE(d["scene"].get<std::string>().empty());
    EXPECT_EQ(d["prefs"]["Sound"], 0);
    EXPECT_EQ(d["prefs"]["currency"], 12.5);
    EXPECT_EQ(d["prefs"]["name"], "bob");
    std::vector<std::string> keys;
    for (const auto& [key, value] : d.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"frame", "gameTime", "prefs", "realTime", "scene", "state",
                                              "timeScale"}))
        << "the dump's top level is exactly the documented keys";
    EXPECT_TRUE(d["state"]["AudioSystem"]["recent"].is_array());
    EXPECT_TRUE(d["state"]["HapticSystem"]["recent"].is_array());
    EXPECT_EQ(dumps[1]["frame"], 90) << "wait 0.5 runs 30 more frames";
}

TEST(HeadlessRun, ATapOnAMenuButtonPressesItAndDoesNotStartTheRun) {
    // The soldier upgrade button of the main menu: 122x170 centred 195 left of the middle, 150 up
    // from the bottom; in touch coordinates (y down) its centre is (75, 810).
    const std::string dir = apptest::TempDir("tap");
    // The shop rises into place over the menu's first half second: tap once it stands.
    apptest::WriteText(dir + "/s.txt", "frames 40\ndown 75 810\nframes 2\nup\nframes 5\ndump\n");
    const apptest::GameRun run =
        apptest::RunGame("--headless --seed 2 --pref-float currency=1000 --script " + dir + "/s.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<nlohmann::json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 1u) << run.out;
    const nlohmann::json& d = dumps[0];
    EXPECT_EQ(d["prefs"]["SoldierCountUpgradelevel"], 2) << d["prefs"].dump();
    EXPECT_LT(d["prefs"]["currency"].get<double>(), 1000.0);
    EXPECT_EQ(d["state"]["GameManager"]["IsGameStarted"], false) << "a tap on the interface starts nothing";
}

TEST(HeadlessRun, ShowcaseScreenshotShowsTheButton) {
    const std::string dir = apptest::TempDir("shot");
    const std::string png = dir + "/showcase.png";
    const apptest::GameRun run =
        apptest::RunGame("--scene Showcase --screenshot " + png + " --frames 30 --seed 1");
    // Only a machine without offscreen GL (no EGL for SDL's offscreen driver) may skip; a build
    // without the renderer, or a renderer that fails, is a failure.
    if (run.exitCode != 0 && run.err.find("OpenGL is unavailable") != std::string::npos)
        GTEST_SKIP() << "offscreen OpenGL is not available on this machine: " << run.err;
    ASSERT_EQ(run.exitCode, 0) << run.err;

    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << png;
    std::vector<unsigned char> rgba(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);

    const auto at = [&](int x, int y) {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    bool flat = true;
    for (int y = 0; y < h && flat; y += 7)
        for (int x = 0; x < w && flat; x += 7)
            flat = at(x, y) == at(0, 0);
    EXPECT_FALSE(flat) << "the frame is one colour";

    // The showcase's button: 260x90 around (270, 130 from the bottom), orange (#FF8000); sampled left
    // of its centred label.
    const auto button = at(170, 960 - 130);
    EXPECT_NEAR(button[0], 255, 12);
    EXPECT_NEAR(button[1], 128, 12);
    EXPECT_NEAR(button[2], 0, 12);

    // The README shows this picture.
    std::filesystem::create_directories(GAME_SOURCE_DIR "/docs");
    std::filesystem::copy_file(png, GAME_SOURCE_DIR "/docs/showcase.png",
                               std::filesystem::copy_options::overwrite_existing);
}

} // namespace
