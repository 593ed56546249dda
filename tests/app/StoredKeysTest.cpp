// The stored keys the game declares: --pref-* warns about a key none of them claims, and the README
// lists every one of them and every game event.
#include "engine/prefs/PrefKeys.h"
#include "game/core/GameEvent.h"
#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Holds the declared stored keys and game events against the running game and against the README.
// One test starts the game with several --pref-* options and reads the warning from its error
// output and the stored value from its dump. The other walks both declared lists and searches the
// README for each name, so a key or event added without documentation fails here.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(StoredKeys, AnUnknownPrefKeyWarnsOnceNamingTheKnownKeysAndTheRunGoesOn) {
    // VirtualLeveKey is one letter short of the declared VirtualLevelKey. It is given twice, as an
    // int and as a string, yet may warn only once; the later value, "x", is the one the dump must
    // show.
    const apptest::GameRun run = apptest::RunGame(
        "--headless --frames 2 --dump-state --pref-int Sound=0 --pref-int SoldierCountUpgradelevel=3 "
        "--pref-int tutorial_Steer=1 --pref-float HIGHSCORE=12 --pref-int VirtualLeveKey=4 "
        "--pref-string VirtualLeveKey=x");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run.err, "VirtualLeveKey"), 1u) << "one warning for the key, named once: " << run.err;
    const size_t warning = run.err.find("VirtualLeveKey");
    ASSERT_NE(warning, std::string::npos);
    // Cuts from the key to the end of its line, so the known keys must follow it within the same
    // warning. Without a line end the length becomes huge and substr takes the rest.
    const std::string line = run.err.substr(warning, run.err.find('\n', warning) - warning);
    for (const char* known :
         {"LevelIndexKey", "VirtualLevelKey", "_YEAR", "{saveKey}level", "tutorial_{name}"})
        EXPECT_NE(line.find(known), std::string::npos) << known << " in: " << line;
    // Two of these match only through a pattern: SoldierCountUpgradelevel fits {saveKey}level and
    // tutorial_Steer fits tutorial_{name}.
    for (const char* fine : {"Sound", "SoldierCountUpgradelevel", "tutorial_Steer", "HIGHSCORE"})
        EXPECT_EQ(run.err.find(std::string("\"") + fine + "\""), std::string::npos)
            << fine << ": " << run.err;
    EXPECT_NE(run.out.find("\"VirtualLeveKey\":\"x\""), std::string::npos)
        << "the key is still set: " << run.out;
}

TEST(StoredKeys, TheReadmeListsEveryDeclaredKeyAndEveryGameEvent) {
    std::ifstream file(GAME_SOURCE_DIR "/README.md");
    ASSERT_TRUE(file) << GAME_SOURCE_DIR "/README.md";
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();

    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(engine::PrefKeys::All().empty());
    for (const engine::PrefKeyInfo& key : engine::PrefKeys::All())
        EXPECT_NE(readme.find("`" + key.DisplayName() + "`"), std::string::npos)
            << "README.md lacks the stored key `" << key.DisplayName() << "` (" << key.meaning
            << "): add it to the table of stored keys";
    for (int i = 0; i < game::GameEventCount; ++i) {
        const std::string name(game::GameEventName(static_cast<game::GameEvent>(i)));
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos)
            << "README.md lacks the game event `" << name << "`: add it to the list of game events";
    }
}

} // namespace
