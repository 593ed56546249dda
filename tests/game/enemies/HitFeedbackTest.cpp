// Hit feedback: the limits and completion rules of the hit reactions and punches, the floating
// numbers, and the two screen helpers' limits.
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Text.h"
#include "game/enemies/CurrencyMovementHandler.h"
#include "game/enemies/DamageTextManager.h"
#include "game/enemies/HitReaction.h"
#include "game/enemies/HitText.h"
#include "game/enemies/PunchEffect.h"
#include "game/enemies/UIHudSpawner.h"
#include "game/runner/Bullet.h"
#include "game/services/PoolManager.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

using namespace engine;
using game::PoolName;

namespace {

// A small running game for the tests below: pools for damage texts and hit effects, the text
// manager, and a bullet whose collider a test hands to OnTriggerEnter itself, so no collision has
// to be staged.
struct Feedback {
    test::TestWorld tw;
    game::PoolManager* pools = nullptr;
    Collider* bullet = nullptr;

    Feedback() {
        // Both punch settings are pinned because the PunchEffect test is timed against them: 0.1 s
        // falls inside a 0.25 s punch, and a further 0.3 s outlasts it.
        gametest::AddCoreAssets(tw, R"("PunchEffectPower": 0.25, "PunchEffectTime": 0.25)");
        tw.AddContentFile("templates/t/DamageText.json", R"({"name": "DamageText",
            "components": [{"type": "HitText", "root": "Root", "text": "Root"}],
            "children": [{"name": "Root", "components": [{"type": "Text3D"}]}]})");
        tw.AddContentFile("templates/t/Fx.json", R"({"name": "Fx"})");
        // Size must not act as an upper limit: the first test expects four HitFX copies out at
        // once from a pool of Size 1.
        gametest::LoadGame(tw, R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
            {"poolName": "DamageText", "Size": 2, "Prefab": ["templates/t/DamageText"]},
            {"poolName": "HitFX", "Size": 1, "Prefab": ["templates/t/Fx"]}]}]},
            {"name": "Texts", "components": [{"type": "DamageTextManager"}]})");
        pools = game::PoolManager::Instance();
        GameObject& b = tw.Create("Bullet");
        b.GetTransform().SetPosition({0, 0, 5});
        b.AddComponent<game::Bullet>().damage = 2.5f;
        bullet = &b.AddComponent<SphereCollider>();
        tw.Step();
    }

    // `fields` is spliced in right after a comma, so it must hold at least one JSON member,
    // without braces. The step gives the new component a frame before a test hits it.
    game::HitReaction& Reaction(std::string_view fields) {
        GameObject* go = tw.Instantiate(R"({"name": "Target", "components": [{"type": "HitReaction", )" +
                                        std::string(fields) + "}]}");
        tw.Step();
        return *go->GetComponent<game::HitReaction>();
    }
    // Finds the texts in use, not idle pool copies: after one request the DamageText test expects
    // a single entry here, although the pool is set up with two.
    std::vector<game::HitText*> Texts() {
        std::vector<game::HitText*> out;
        tw.GetWorld().FindObjectsOfType(out);
        return out;
    }
};

} // namespace

TEST(HitReaction, PastTheLimitAHitStillShowsItsNumberButNoLongerJumps) {
    Feedback f;
    game::HitReaction& r =
        f.Reaction(R"("movementType": "MoveAway", "limitMovementCount": true, "maxMovementCount": 3,
                                         "step": 1, "jumpTime": 0.25)");
    for (int hit = 1; hit <= 4; ++hit) {
        // Read again for each hit, because texts go back to the pool by themselves between hits.
        // HitFX copies stay out during this test, so they can be compared with the plain hit
        // number.
        const size_t textsBefore = f.pools->OutCount(PoolName::DamageText);
        r.OnTriggerEnter(*f.bullet);
        EXPECT_EQ(f.pools->OutCount(PoolName::HitFX), static_cast<size_t>(hit));
        EXPECT_EQ(f.pools->OutCount(PoolName::DamageText), textsBefore + 1);
        EXPECT_EQ(r.Reacting(), hit <= 3) << "hit " << hit;
        // Longer than jumpTime, so a jump is over before the next hit: z goes 1, 2, 3, and the
        // fourth hit leaves it at 3.
        f.tw.Advance(0.3f);
    }
    EXPECT_NEAR(r.GetTransform().Position().z, 3.0f, 1e-4f);
    EXPECT_FALSE(r.Reacting());
}

TEST(HitReaction, AHitDuringAJumpLandsItFirstThenJumpsFromThere) {
    Feedback f;
    game::HitReaction& r =
        f.Reaction(R"("movementType": "GetCloser", "step": 2, "jumpTime": 0.5, "damageTextDeactive": true)");
    // Two jumps of 2 toward negative z. The second hit comes 0.1 s into a 0.5 s jump; if it
    // started from that spot partway, the end would fall short of -4.
    r.OnHit();
    f.tw.Advance(0.1f);
    r.OnHit();
    EXPECT_NEAR(r.GetTransform().Position().z, -2.0f, 1e-4f); // the first jump's end, at once
    EXPECT_TRUE(r.Reacting());
    f.tw.Advance(0.6f);
    EXPECT_NEAR(r.GetTransform().Position().z, -4.0f, 1e-4f);
    EXPECT_FALSE(r.Reacting());
}

TEST(HitReaction, ScalePunchesAreLimitedAndSettleOnTheStartScale) {
    Feedback f;
    game::HitReaction& r =
        f.Reaction(R"("scaleType": "Punch", "limitScaleCount": true, "maxScaleCount": 1, "scaleTime": 0.25)");
    r.OnHit();
    f.tw.Advance(0.1f);
    // Sampled 0.1 s into the 0.25 s punch. No frame passes before the second hit is checked, so an
    // equal value there shows that the hit left the scale alone; completing the punch would have
    // put it back to 1.
    const float mid = r.GetTransform().LocalScale().x;
    EXPECT_NE(mid, 1.0f);
    r.OnHit(); // over the limit: the running punch is not even completed
    // Refused hits are counted too: the count reaches 2 although maxScaleCount allows a single
    // punch.
    EXPECT_EQ(r.ScaleReacts(), 2);
    EXPECT_FLOAT_EQ(r.GetTransform().LocalScale().x, mid);
    f.tw.Advance(0.3f);
    EXPECT_NEAR(r.GetTransform().LocalScale().x, 1.0f, 1e-5f);
}

TEST(DamageText, ShowsTheAmountOrTheBallCountForItsTimeThenGoesBack) {
    Feedback f;
    game::DamageTextManager::Instance()->GetText({1, 2, 3}, 2.5f);
    game::DamageTextManager::Instance()->GetBallText({0, 0, 0}, 3.0f);
    std::vector<std::string> texts;
    for (game::HitText* t : f.Texts())
        texts.emplace_back(t->GetText());
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"2.5", "EXTRA BALL +3"}));
    // The two kinds of text last for different times: one is back by 0.45 s, the other by 1.55 s.
    // The count alone does not show which went first.
    f.tw.Advance(0.45f);
    EXPECT_EQ(f.pools->OutCount(PoolName::DamageText), 1u);
    f.tw.Advance(1.1f);
    EXPECT_EQ(f.pools->OutCount(PoolName::DamageText), 0u);

    game::DamageTextManager::Instance()->GetText({0, 0, 0}, 7.0f);
    ASSERT_EQ(f.Texts().size(), 1u);
    EXPECT_EQ(f.Texts()[0]->GetText(), "7");
    EXPECT_NEAR(f.Texts()[0]->root->LocalPosition().y, 0.0f, 1e-5f); // a reused text starts low again
}

TEST(PunchEffect, CompletesOnScaleOneAndOnlyACompletedPunchCallsBack) {
    Feedback f;
    GameObject& gate = f.tw.Create("Gate");
    auto& punch = gate.AddComponent<game::PunchEffect>();
    int done = 0;
    // The callbacks add 1, 10 and 100, so the total tells which of them ran: 11 means the first
    // and second once each, and the killed third not at all.
    punch.PunchFeedback([&done] { ++done; });
    f.tw.Advance(0.1f);
    punch.PunchFeedback([&done] { done += 10; }); // lands the first one at once
    EXPECT_EQ(done, 1);
    f.tw.Advance(0.3f);
    EXPECT_EQ(done, 11);
    EXPECT_FLOAT_EQ(gate.GetTransform().LocalScale().x, 1.0f);

    punch.PunchFeedback([&done] { done += 100; });
    f.tw.Advance(0.1f);
    punch.KillPunchEffect();
    f.tw.Advance(0.3f);
    EXPECT_EQ(done, 11);
    EXPECT_FALSE(punch.IsPunching());
}

TEST(UIHudSpawner, RequestsBeyondItsCopiesShowNothingAndTwoInOneFrameShowBoth) {
    Feedback f;
    f.tw.AddContentFile("templates/t/HudText.json",
                        R"({"name": "HudText", "components": [{"type": "Text"}]})");
    GameObject& cam = f.tw.Create("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    GameObject* hud = f.tw.Instantiate(R"({"name": "Hud", "components": [{"type": "UIHudSpawner",
                                           "textPrefab": "templates/t/HudText", "poolAmount": 3}]})");
    f.tw.Step();
    auto* spawner = game::UIHudSpawner::Instance();
    ASSERT_EQ(spawner, hud->GetComponent<game::UIHudSpawner>());
    GameObject& target = f.tw.Create("Target");
    // All five requests fall in one frame with three copies to serve them, so +3 and +4 must be
    // dropped rather than take a copy from an earlier text.
    for (int i = 0; i < 5; ++i)
        spawner->SpawnText(target.GetTransform(), {0, 1, 0}, "+" + std::to_string(i), Color::White());
    EXPECT_EQ(spawner->BusyCount(), 3);
    f.tw.Step();
    std::vector<std::string> shown;
    for (const auto& t : spawner->ScoreTexts())
        if (t->GetGameObject().ActiveSelf()) shown.push_back(t->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"+0", "+1", "+2"}));
    f.tw.Advance(0.8f);
    EXPECT_EQ(spawner->BusyCount(), 0);
}

TEST(CurrencyMovementHandler, AnimatesOnlyIdleCoinsAndQueuesThemAgain) {
    Feedback f;
    f.tw.AddContentFile("templates/t/Coin.json", R"({"name": "Coin"})");
    f.tw.Instantiate(R"({"name": "Coins", "components": [{"type": "CurrencyMovementHandler",
                         "animatedCoinPrefab": "templates/t/Coin", "target": "Counter", "maxCoins": 4}],
                         "children": [{"name": "Counter", "transform": {"position": [100, 900, 0]}}]})");
    auto* coins = game::CurrencyMovementHandler::Instance();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->IdleCoins(), 4);
    // Six coins are asked for with four idle, so all four leave the queue. They must be idle again
    // after 0.7 s, or the huge request below would have nothing to launch and its timing would
    // prove little.
    coins->AddCoins({10, 10, 0}, 6);
    EXPECT_EQ(coins->IdleCoins(), 0);
    f.tw.Advance(0.7f);
    EXPECT_EQ(coins->IdleCoins(), 4);

    // A huge amount costs what the idle coins cost, not one turn per coin asked for (seconds of work).
    const auto start = std::chrono::steady_clock::now();
    coins->AddCoins({10, 10, 0}, std::numeric_limits<int>::max());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(coins->IdleCoins(), 0);
}
