// The two singleton lookups: per-scene managers and data assets kept for the app run.
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
// Named as the game's own types are, so the messages carry a real namespace.
struct GameConfig : engine::SingletonAsset<GameConfig> {
    int forwardSpeed = 0;
};
// Everything comes from the base template, whose argument gives this type an Instance of its own.
struct LevelManager : engine::SceneSingleton<LevelManager> {};
} // namespace game

using namespace engine;
using game::GameConfig;
using game::LevelManager;

namespace {

// An unrelated type placed in the asset list, so that a lookup has to select by type.
struct OtherAsset : DataAsset {};

// Content as a test wants it: a fixed list, counting how often it is read.
struct FakeAssets : AssetSource {
    // Owns the assets, while the other list holds plain pointers to them. Growing this vector
    // moves the unique_ptrs but not the assets, so references returned by Add stay valid as long
    // as this object lives.
    std::vector<std::unique_ptr<DataAsset>> owned;
    std::vector<DataAsset*> all;
    int reads = 0;
    template <class T> T& Add(std::string name) {
        owned.push_back(std::make_unique<T>());
        owned.back()->SetName(std::move(name));
        all.push_back(owned.back().get());
        return static_cast<T&>(*owned.back());
    }
    // The count shows whether Instance went back to the source or answered from its cache.
    const std::vector<DataAsset*>& AllAssets() override {
        ++reads;
        return all;
    }
};

} // namespace

TEST(SceneSingleton, CachesTheFirstActiveInstance) {
    test::TestWorld tw;
    // A failed lookup must not be remembered: the same call finds First once it exists.
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    GameObject& off = tw.Create("Off");
    // Created ahead of First, so it would win the search if inactive objects counted.
    off.AddComponent<LevelManager>();
    off.SetActive(false);
    LevelManager& first = tw.Add<LevelManager>("First");
    tw.Add<LevelManager>("Second");
    EXPECT_EQ(LevelManager::Instance(), &first) << "inactive objects don't count; the first found wins";
    EXPECT_TRUE(tw.Logs().Lines().empty()) << "no duplicate check";

    // Cached: still returned after it is deactivated, as long as it lives.
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(LevelManager::Instance(), &first);
}

TEST(SceneSingleton, ADestroyedCacheCountsAsMissing) {
    test::TestWorld tw;
    LevelManager& first = tw.Add<LevelManager>("First");
    LevelManager& second = tw.Add<LevelManager>("Second");
    // Fills the cache with First, so the lookup after Destroy has to notice a dead entry and not
    // merely search for the first time.
    ASSERT_EQ(LevelManager::Instance(), &first);
    tw.GetWorld().Destroy(first.GetGameObject());
    // No Step has run since Destroy, so the object counts as missing from the request on, before
    // the frame that removes it.
    EXPECT_EQ(LevelManager::Instance(), &second) << "a doomed cache is already missing";
    tw.GetWorld().Destroy(second.GetGameObject());
    tw.Step();
    EXPECT_EQ(LevelManager::Instance(), nullptr);
}

TEST(SceneSingleton, ADestroyedComponentOnALivingObjectCountsAsMissingToo) {
    test::TestWorld tw;
    LevelManager& first = tw.Add<LevelManager>("First");
    LevelManager& second = tw.Add<LevelManager>("Second");
    ASSERT_EQ(LevelManager::Instance(), &first);
    // Only the component is destroyed; its object stays, so checking the object alone would not
    // reveal the loss.
    tw.GetWorld().Destroy(first);
    EXPECT_EQ(LevelManager::Instance(), &second);
}

TEST(SceneSingleton, FindsTheNewScenesInstanceAfterAReload) {
    test::TestWorld tw;
    World& world = tw.GetWorld();
    world.SetSceneBuilder([](std::string_view, Scene& scene) {
        scene.CreateObject("Managers").AddComponent<LevelManager>();
        return true;
    });
    world.LoadScene("Game");
    LevelManager* before = LevelManager::Instance();
    ASSERT_NE(before, nullptr);
    Handle<LevelManager> old(before);

    world.LoadScene("Game");
    EXPECT_FALSE(old);
    LevelManager* after = LevelManager::Instance();
    ASSERT_NE(after, nullptr);
    // The scene is compared and not the two pointers, since a new manager may be allocated at the
    // address of the old one.
    EXPECT_EQ(&after->GetGameObject().GetScene(), world.ActiveScene());
}

TEST(SingletonAsset, LoadsOnceAndKeepsTheFirst) {
    test::TestWorld tw;
    FakeAssets assets;
    assets.Add<OtherAsset>("Other");
    GameConfig& config = assets.Add<GameConfig>("GameConfig");
    tw.GetWorld().SetAssetSource(&assets);

    EXPECT_EQ(GameConfig::Instance(), &config);
    // Written through the reference from Add; reading 7 after the scene load shows that Instance
    // still returns this very object.
    config.forwardSpeed = 7;
    tw.GetWorld().SetSceneBuilder([](std::string_view, Scene&) { return true; });
    tw.GetWorld().LoadScene("Game");
    EXPECT_EQ(GameConfig::Instance()->forwardSpeed, 7) << "scene loads never reset an asset";
    // Two Instance calls with a scene load between them cost one read of the source.
    EXPECT_EQ(assets.reads, 1);
    EXPECT_TRUE(tw.Logs().Lines().empty());
}

TEST(SingletonAsset, ReportsDuplicatesAndAbsenceWordForWord) {
    {
        test::TestWorld tw;
        FakeAssets assets;
        GameConfig& first = assets.Add<GameConfig>("A");
        assets.Add<GameConfig>("B");
        tw.GetWorld().SetAssetSource(&assets);
        EXPECT_EQ(GameConfig::Instance(), &first);
        // Asked twice on purpose: the cached answer must not report the duplicate again, so one
        // log line is expected.
        EXPECT_EQ(GameConfig::Instance(), &first);
        ASSERT_EQ(tw.Logs().Lines().size(), 1u);
        EXPECT_EQ(tw.Logs().Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(tw.Logs().Lines()[0].text,
                  "You have more than 1 object of type - game::GameConfig. Choosing first.");
    }
    {
        // A fresh world, in which the config found in the block above must no longer be returned.
        test::TestWorld tw;
        FakeAssets assets;
        assets.Add<OtherAsset>("Other");
        tw.GetWorld().SetAssetSource(&assets);
        EXPECT_EQ(GameConfig::Instance(), nullptr);
        ASSERT_EQ(tw.Logs().Lines().size(), 1u);
        EXPECT_EQ(tw.Logs().Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(tw.Logs().Lines()[0].text,
                  "Something is wrong. Can't find the object - game::GameConfig. Make sure "
                  "it's on the Resources folder.");
    }
}
