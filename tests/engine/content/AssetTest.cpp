// Data assets: by type, in path order, referring to each other by name, and the singleton messages.
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace contenttest;

// Four Tuning assets come from three files that are added out of order. They are expected sorted
// by path: the two array entries of tuning/a.json, then tuning/b/Second.json, then tuning/c.json.
// The indices below rely on that order.
TEST(Assets, LoadAllInPathOrderWithReferencesAndDefaultNames) {
    test::TestWorld tw;
    tw.AddContentFile("tuning/b/Second.json",
                      R"({"type": "Tuning", "name": "Second", "fallback": "First", "mode": "Turbo"})");
    tw.AddContentFile("tuning/a.json",
                      R"([{"type": "Tuning", "name": "First", "speed": 3}, {"type": "Tuning"}])");
    tw.AddContentFile("tuning/c.json", R"({"type": "Tuning", "fallback": "Second"})");
    // An object without a type under templates/ must be neither loaded as an asset nor reported.
    // The size of 4 and the empty problem list at the end both depend on that.
    tw.AddContentFile("templates/NotAnAsset.json", R"({"name": "X"})");

    const std::vector<Tuning*> all = tw.GetWorld().LoadAllAssets<Tuning>();
    // Asserted, because the indexing below would read past the end of a shorter vector.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->GetName(), "First");
    EXPECT_EQ(all[1]->GetName(), "a_1"); // unnamed in an array: file stem and index
    EXPECT_EQ(all[2]->GetName(), "Second");
    EXPECT_EQ(all[3]->GetName(), "c"); // unnamed alone: file stem
    EXPECT_EQ(all[2]->fallback, all[0]);
    EXPECT_EQ(all[3]->fallback, all[2]); // named before it is read: order of files does not matter
    EXPECT_EQ(all[2]->mode, Mode::Turbo);
    EXPECT_FLOAT_EQ(all[0]->speed, 3.0f);
    // The library and the world must hand out the same object, so pointers are compared instead of
    // names.
    EXPECT_EQ(tw.Content().FindAsset<Tuning>("Second"), all[2]);
    EXPECT_TRUE(tw.Content().Problems().empty());
}

TEST(Assets, AssetFieldErrorsAreReported) {
    test::TestWorld tw;
    // Three faults and one good field in a single asset: each fault gets its own message, and
    // mode, which comes last, is still read.
    tw.AddContentFile("tuning/Bad.json",
                      R"({"type": "Tuning", "speed": "fast", "fallback": "Ghost", "speeed": 1,
        "mode": "Fast"})");
    tw.AddContentFile("tuning/Typo.json", R"({"type": "Tunning"})");
    const auto all = tw.Content().LoadAll<Tuning>();
    // Typo.json gives no object because its type is unknown, so Bad.json is the one that counts.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FLOAT_EQ(all[0]->speed, 1.0f);
    EXPECT_EQ(all[0]->mode, Mode::Fast);
    EXPECT_TRUE(tw.Logs().Contains("content/tuning/Bad.json: /speed: expected a number"));
    EXPECT_TRUE(tw.Logs().Contains("content/tuning/Bad.json: /fallback: unknown asset \"Ghost\""));
    EXPECT_TRUE(tw.Logs().Contains("content/tuning/Bad.json: /speeed: unknown field \"speeed\" of Tuning"));
    EXPECT_TRUE(tw.Logs().Contains("content/tuning/Typo.json: /type: unknown asset type \"Tunning\""));
}

TEST(Assets, SingletonAssetThroughTheLibrary) {
    {
        test::TestWorld tw;
        EXPECT_EQ(OnlyConfig::Instance(), nullptr);
        EXPECT_TRUE(tw.Logs().Contains("Can't find the object - contenttest::OnlyConfig"));
    }
    {
        test::TestWorld tw;
        tw.AddContentFile("config/A.json", R"({"type": "OnlyConfig", "value": 1})");
        tw.AddContentFile("config/B.json", R"({"type": "OnlyConfig", "value": 2})");
        // Of two candidates the first in path order wins: A.json with value 1, not B.json with
        // value 2.
        OnlyConfig* first = OnlyConfig::Instance();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->value, 1);
        EXPECT_TRUE(tw.Logs().Contains(
            "You have more than 1 object of type - contenttest::OnlyConfig. Choosing first."));
        tw.GetWorld().LoadScene("Nothing"); // scene loads never reset it
        EXPECT_EQ(OnlyConfig::Instance(), first);
    }
}

TEST(ContentFolder, ListsTemplatesInNaturalOrder) {
    test::TestWorld tw;
    // Runs of digits compare as numbers, giving 01, 2, 10, where plain text order would put
    // level10 before level2. The files in sub/ and era1/ must stay out, since the listing covers
    // one folder without its subfolders, and the names come back without .json.
    for (const char* n : {"levels/era0/level10.json", "levels/era0/level2.json", "levels/era0/level01.json",
                          "levels/era0/sub/level3.json", "levels/era1/level1.json"})
        tw.AddContentFile(n, "{}");
    EXPECT_EQ(tw.Content().ListTemplates("levels/era0"),
              (std::vector<std::string>{"levels/era0/level01", "levels/era0/level2", "levels/era0/level10"}));
}

TEST(ContentFolder, FindsTheRootExplicitlyBesideOrAboveTheExecutableOrInAFallback) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("content_root_" + std::to_string(::getpid()));
    fs::create_directories(base / "content");
    fs::create_directories(base / "build/bin");
    fs::create_directories(base / "other");
    // The file itself is never created, so the search has to work from the path alone. It climbs
    // from build/bin to base, where content/ lies.
    const std::string exe = (base / "build/bin/game").string();
    EXPECT_EQ(content::FindContentRoot("", exe), (base / "content").string());
    EXPECT_EQ(content::FindContentRoot((base / "other").string(), exe), (base / "other").string());
    test::TestWorld tw;
    // An explicit folder that is missing ends the search with nullopt. Falling back to
    // base/content, which the same exe path would find, would hide the wrong setting.
    EXPECT_EQ(content::FindContentRoot((base / "missing").string(), exe), std::nullopt);
    EXPECT_TRUE(tw.Logs().Contains("does not exist"));
    // A fallback names the folder that holds content/, not content/ itself.
    EXPECT_EQ(content::FindContentRoot("", "/nonexistent/bin/game", {base.string()}),
              (base / "content").string());
    fs::remove_all(base);
}
