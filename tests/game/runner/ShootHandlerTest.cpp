// The player shooter: its interval, its patterns, its pauses, and bullets that never stay out.
#include "game/runner/PlayerShootHandler.h"
#include "tests/game/runner/SquadFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::GameEvent;
using game::PlayerShootHandler;
using game::PoolName;

namespace {

// Adds a player shooter to the squad scene with no soldiers bought, so the bullets in play are its
// own. The rate is appended after the fixture's default FireRate, and the interval tests rely on
// this later value being the one read.
struct Shooter : squadtest::Squad {
    PlayerShootHandler* shooter = nullptr;
    explicit Shooter(float rate) : Squad(5, 0, 1, R"("FireRate": )" + std::to_string(rate)) {
        GameObject* go = tw.Instantiate(R"({"name": "Shooter", "components": [{"type": "PlayerShootHandler"}],
                                            "children": [{"name": "FirePoint", "transform": {"position": [0, 1, 2]}}]})");
        shooter = go->GetComponent<PlayerShootHandler>();
        shooter->firePoint = go->GetTransform().Find("FirePoint");
        tw.Step();
    }
    // Counts the player's own pool; soldiers of the common kind draw from CommonBullet and would
    // not show here.
    size_t Out() const { return pools->OutCount(PoolName::Bullet); }
    // Seconds from now until the first bullet is out.
    float UntilFirstShot() {
        // Needs an empty pool count at the start, or it returns 0 at once. The 5 s cap ends the
        // loop when no shot comes, so a broken shooter fails the comparison and does not hang the
        // test.
        float t = 0.0f;
        while (Out() == 0 && t < 5.0f) {
            tw.Step();
            t += test::TestWorld::DefaultDelta;
        }
        return t;
    }
};

} // namespace

class ShootInterval : public testing::TestWithParam<std::pair<float, float>> {};

TEST_P(ShootInterval, FirstShotComesOneClampedIntervalAfterGameStart) {
    const auto [rate, interval] = GetParam();
    Shooter f(rate);
    // A second of waiting before the start must neither fire nor count towards the interval, which
    // begins with StartGame.
    f.tw.Advance(1.0f);
    EXPECT_EQ(f.Out(), 0u);
    game::GameManager::Instance()->StartGame();
    EXPECT_FLOAT_EQ(f.shooter->CurrentFireRate(), interval);
    EXPECT_NEAR(f.UntilFirstShot(), interval, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Rates, ShootInterval,
                         testing::Values(std::pair{0.3f, 0.5f}, std::pair{1.25f, 1.25f},
                                         std::pair{5.0f, 2.0f}));

TEST(ShootHandler, PatternsYawTheSideBulletsAndEveryBulletFliesHome) {
    Shooter f(0.75f);
    f.stats->BaseDamage = 3.0f;
    f.shooter->ChangeShootingType(game::ShootType::Triple);
    // The game has not been started, so this direct call is the sole source of bullets and the
    // count of three is exact.
    f.shooter->Fire();
    std::vector<game::Bullet*> bullets;
    f.tw.GetWorld().FindObjectsOfType(bullets);
    ASSERT_EQ(bullets.size(), 3u);
    std::vector<float> yaws;
    for (game::Bullet* b : bullets) {
        yaws.push_back(b->GetTransform().EulerAngles().y);
        EXPECT_TRUE(b->IsFlying());
        EXPECT_FLOAT_EQ(b->Damage(), 3.0f);
        EXPECT_NEAR(b->GetTransform().Position().y, 1.0f, 1e-4f);
    }
    // Sorting frees the check from the order in which the bullets are found. The side bullets turn
    // by the fixture's BulletRotation of 1 degree, and a yaw of -1 reads back as 359.
    std::sort(yaws.begin(), yaws.end());
    EXPECT_NEAR(yaws[0], 0.0f, 1e-3f);
    EXPECT_NEAR(yaws[1], 1.0f, 1e-3f);
    EXPECT_NEAR(yaws[2], 359.0f, 1e-3f);

    f.tw.Advance(3.2f);
    EXPECT_EQ(f.Out(), 0u);
}

TEST(ShootHandler, PausesInTheMinigameWithoutResettingItsTimerAndStopsAtTheEnd) {
    Shooter f(1.0f);
    game::GameManager::Instance()->StartGame();
    f.tw.Advance(0.6f);
    f.bus->RaiseEvent(GameEvent::MinigameEnter);
    // The timer counts down: after 0.6 s of a 1 s interval about 0.4 is left, and the first shot
    // must come that long after the exit.
    const float left = f.shooter->Timer();
    // The pause outlasts a whole interval, so a timer that kept running would have fired.
    f.tw.Advance(2.0f);
    EXPECT_FLOAT_EQ(f.shooter->Timer(), left);
    EXPECT_EQ(f.Out(), 0u);
    f.bus->RaiseEvent(GameEvent::MinigameExit);
    EXPECT_NEAR(f.UntilFirstShot(), left, 0.02f);

    game::GameManager::Instance()->WinGame();
    EXPECT_FALSE(f.shooter->ShootEnable());
}

TEST(ShootHandler, AFireRateChangeTakesEffectAtTheNextGate) {
    Shooter f(1.0f);
    // Writing the stat directly raises no event, so the shooter goes on with the rate it holds
    // until GateEnter makes it read the stat again.
    f.stats->BaseRate = 1.8f;
    EXPECT_FLOAT_EQ(f.shooter->CurrentFireRate(), 1.0f);
    f.bus->RaiseEvent(GameEvent::GateEnter);
    EXPECT_FLOAT_EQ(f.shooter->CurrentFireRate(), 1.8f);
}
