// The player's contacts: what its trigger volume does with each tagged body and in which order, the
// push-back (from obstacles and from an enemy bullet on the last soldier), speed zones, and the two
// handlers meant for trigger-event components.
#include "engine/render/Text3D.h"
#include "tests/game/runner/SquadFixture.h"
#include "tests/game/track/TrackFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using game::GameEvent;
using game::Obstacle;
using game::PoolName;
using tracktest::Track;

namespace {

// A trap of `parts` parts named P0.., tagged as given.
std::string Trap(std::string_view tag, int parts) {
    // Two lists grow in step: quoted names for trapParts and child objects with the same names.
    // With parts = 2 they become "P0", "P1" and {"name": "P0"}, {"name": "P1"}. The comma goes
    // before each item but the first, so the JSON has no trailing comma, and parts = 0 leaves two
    // empty arrays.
    std::string list, children;
    for (int i = 0; i < parts; ++i) {
        const std::string name = "P" + std::to_string(i);
        list += std::string(i ? ", " : "") + "\"" + name + "\"";
        children += std::string(i ? ", " : "") + R"({"name": ")" + name + "\"}";
    }
    return R"({"name": "Trap", "tag": ")" + std::string(tag) +
           R"(", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "Obstacle", "trapParts": [)" +
           list + "]}], \"children\": [" + children + "]}";
}

float Z(const Track& f) {
    return f.player->GetTransform().Position().z;
}

} // namespace

TEST(PlayerContacts, AnObstacleLosesAPartAndPushesTheSquadBackWithAFlashUntilTheTweenEnds) {
    Track f;
    GameObject& trap = f.Place(Trap("Obstacle", 2), 5.0f);
    // Moved off x = 0 so that the effect's position, checked below, can be told apart from the
    // player's own.
    trap.GetTransform().SetPosition({0.5f, 0.0f, 5.0f});
    f.Touch(5.0f);
    Obstacle* obstacle = trap.GetComponent<Obstacle>();
    EXPECT_EQ(obstacle->PartIndex(), 1);
    EXPECT_TRUE(f.player->IsObstacleHit());
    EXPECT_TRUE(f.flash->Flashing());
    GameObject* hit = f.Taken("HitFX");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetTransform().Position(), glm::vec3(0.5f, 0.0f, 5.0f));

    // The two advances of 0.3 s bracket the end of the tween: halfway the flag is still set and
    // the player is already moving back, and by 0.6 s it has gone the full 3 units, from z = 5 to
    // z = 2.
    f.tw.Advance(0.3f);
    EXPECT_TRUE(f.player->IsObstacleHit());
    EXPECT_LT(Z(f), 5.0f);
    f.tw.Advance(0.3f);
    EXPECT_FALSE(f.player->IsObstacleHit());
    EXPECT_NEAR(Z(f), 2.0f, 1e-4f);
}

TEST(PlayerContacts, ASecondObstacleInThePushBackIsNeitherDamagedNorPushes) {
    Track f;
    Obstacle* a = f.Place(Trap("Obstacle", 2), 5.0f).GetComponent<Obstacle>();
    Obstacle* b = f.Place(Trap("Obstacle", 2), 5.0f).GetComponent<Obstacle>();
    a->GetTransform().SetPosition({-0.5f, 0.0f, 5.0f});
    b->GetTransform().SetPosition({0.5f, 0.0f, 5.0f});
    f.Touch(5.0f); // both enter in the same step
    // The sum is compared because either trap may be handled first; what matters is that just one
    // of them lost a part.
    EXPECT_EQ(a->PartIndex() + b->PartIndex(), 1);
    EXPECT_EQ(f.Out(PoolName::HitFX), 1u);
    f.tw.Advance(0.6f);
    // One push of 3 units ends at 2. A second push added to it would leave the player further
    // back.
    EXPECT_NEAR(Z(f), 2.0f, 1e-4f);
}

struct TagCase {
    const char* tag;
    // Written as "EventName@partIndex", in the order raised.
    std::vector<std::string> events; // each with the trap's part index when it was raised
    bool gameEnded;
};
class PlayerContactTags : public ::testing::TestWithParam<TagCase> {};

// Every body goes through the five handlers in order: an Obstacle component loses its part before
// any event of the tag is raised, and only the tag "Obstacle" pushes back.
TEST_P(PlayerContactTags, TheTrapPartGoesFirstThenTheTagsEventsAndNoPushBack) {
    const TagCase c = GetParam();
    Track f;
    Obstacle* trap = f.Place(Trap(c.tag, 2), 5.0f).GetComponent<Obstacle>();
    std::vector<std::string> seen;
    // Each handler notes the part index at the moment of its event. The trap starts at 0, so "@1"
    // shows the part was already gone, and "@0" would mean the event came first.
    for (GameEvent e : {GameEvent::MinigameEnter, GameEvent::ReachedFinish, GameEvent::NextYear,
                        GameEvent::GameWon, GameEvent::GameEnd})
        f.bus->SubscribeEvent(e, [&seen, trap, e] {
            seen.push_back(std::string(game::GameEventName(e)) + "@" + std::to_string(trap->PartIndex()));
        });
    f.Touch(5.0f);
    EXPECT_EQ(seen, c.events);
    // Holds for the "Untagged" case too: losing the part depends on the Obstacle component, not on
    // the tag.
    EXPECT_EQ(trap->PartIndex(), 1);
    EXPECT_FALSE(f.player->IsObstacleHit());
    EXPECT_EQ(f.Out(PoolName::HitFX), 0u);
    EXPECT_EQ(game::GameManager::Instance()->IsGameEnded(), c.gameEnded);
}

// YearGate is the one tag here that ends the game, and its three events must come in the order
// listed. The tag doubles as the test name, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tags, PlayerContactTags,
    ::testing::Values(TagCase{"Untagged", {}, false}, TagCase{"Minigame", {"MinigameEnter@1"}, false},
                      TagCase{"Finish", {"ReachedFinish@1"}, false},
                      TagCase{"YearGate", {"NextYear@1", "GameWon@1", "GameEnd@1"}, true}),
    [](const auto& info) { return std::string(info.param.tag); });

TEST(PlayerContacts, TheMinigameZoneFiresOnceEvenWhenTouchedAgain) {
    Track f;
    f.Record({GameEvent::MinigameEnter});
    GameObject& zone = f.PlaceTagged("Minigame", 5.0f);
    f.Touch(5.0f);
    // The player leaves the zone before coming back, so the third touch would count as a new entry
    // if the collider were still enabled.
    f.Touch(-10.0f);
    f.Touch(5.0f);
    EXPECT_EQ(f.events, std::vector<std::string>{"MinigameEnter"});
    EXPECT_FALSE(zone.GetComponent<Collider>()->IsEnabled());
}

struct ZoneCase {
    float first;
    float second;
    // The base speed of 10 plus both zone speeds: 10 + 4 + 4 = 18, 10 - 3 + 5 = 12, 10 - 2 - 2 =
    // 6.
    float onBoth;
};
class SpeedZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(SpeedZones, EachEntryAddsItsSpeedAndLeavingOneGoesBackToForwardSpeed) {
    const ZoneCase c = GetParam();
    Track f;
    const std::string band = R"({"type": "SpeedObstacle", "speed": )";
    f.PlaceTagged("SpeedObstacle", 5.0f, band + std::to_string(c.first) + "}");
    f.PlaceTagged("SpeedObstacle", 5.8f, band + std::to_string(c.second) + "}");
    f.Touch(5.4f); // on both bands
    EXPECT_FLOAT_EQ(f.movement->currentSpeed, c.onBoth);
    f.Touch(6.5f); // off the first, still on the second
    // Leaving a band resets the speed to 10 outright instead of subtracting that band's amount.
    // For the first case the result is 10, not 14, although the player still stands on the second
    // band.
    EXPECT_FLOAT_EQ(f.movement->currentSpeed, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Bands, SpeedZones,
                         ::testing::Values(ZoneCase{4.0f, 4.0f, 18.0f}, ZoneCase{-3.0f, 5.0f, 12.0f},
                                           ZoneCase{-2.0f, -2.0f, 6.0f}));

TEST(PlayerContacts, ABandTaggedWithoutItsComponentIsReportedAndChangesNothing) {
    Track f;
    f.PlaceTagged("SpeedObstacle", 5.0f);
    f.Touch(5.0f);
    EXPECT_FLOAT_EQ(f.movement->currentSpeed, 10.0f);
    // The warning names the object and appears once; the speed stays at the plain 10.
    EXPECT_EQ(f.tw.Logs().Count(LogLevel::Warning, "'SpeedObstacle' is tagged SpeedObstacle"), 1);
}

TEST(PlayerContacts, TheBindableFinishHitEndsTheRunOnlyForAFinishObject) {
    Track f;
    f.Record({GameEvent::GameWon});
    // Both objects stand at z = 40, away from the player, so the direct calls to FinishHit are the
    // sole source of events.
    GameObject& other = f.PlaceTagged("Finish", 40.0f);
    f.player->FinishHit(*other.GetComponent<Collider>());
    EXPECT_TRUE(f.events.empty());
    GameObject& block = f.PlaceTagged("FinishObject", 40.0f);
    f.player->FinishHit(*block.GetComponent<Collider>());
    EXPECT_EQ(f.events, std::vector<std::string>{"GameWon"});
}

TEST(PlayerContacts, TheBindableMoneyPickupPaysWithItsEffectsButTheVolumeAloneTakesNoCoin) {
    Track f;
    GameObject* coin = f.pools->GetFromPool(PoolName::Money, glm::vec3(1.0f, 0.0f, 8.0f), 0);
    ASSERT_NE(coin, nullptr);
    f.Touch(8.0f);
    EXPECT_TRUE(coin->ActiveSelf()); // only a trigger-event component bound to OnTakeMoney takes it
    EXPECT_FLOAT_EQ(f.Wallet(), 0.0f);

    f.player->OnTakeMoney(*coin->GetComponent<Collider>());
    EXPECT_FLOAT_EQ(f.Wallet(), 50.0f);
    EXPECT_FALSE(coin->ActiveSelf());
    GameObject* text = f.Taken("PlusMoney");
    ASSERT_NE(text, nullptr);
    // The text appears 4 units above the coin, while the money effect plays at the coin itself.
    EXPECT_EQ(text->GetTransform().Position(), glm::vec3(1.0f, 4.0f, 8.0f));
    EXPECT_EQ(text->GetComponentInChildren<Text3D>()->text, "$50");
    ASSERT_NE(f.Taken("MoneyFX"), nullptr);
    EXPECT_EQ(f.Taken("MoneyFX")->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 8.0f));
    ASSERT_EQ(f.Haptics().size(), 1u);
    EXPECT_EQ(f.Haptics()[0].pattern, HapticPattern::LightImpact);
    ASSERT_EQ(f.Sounds().size(), 1u);
    EXPECT_STREQ(f.Sounds()[0].clip.data(), "coin");

    // A body with another tag is no coin.
    GameObject& other = f.PlaceTagged("Untagged", 30.0f);
    f.player->OnTakeMoney(*other.GetComponent<Collider>());
    EXPECT_TRUE(other.ActiveSelf());
    // Still the 50 from the coin: the tag is checked before anything is paid or switched off.
    EXPECT_FLOAT_EQ(f.Wallet(), 50.0f);
}

TEST(PlayerContacts, BuyingWheelLuckShowsThePurchaseEffectAtThePlayer) {
    Track f;
    // Away from the origin, so an effect left at a default position would not pass.
    f.player->GetTransform().SetPosition({0.0f, 0.0f, 12.0f});
    f.bus->RaiseEvent(GameEvent::WheelLuckUpgradePurchased);
    GameObject* fx = f.Taken("SoldierPurchaseFX");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 12.0f));
}

// The last soldier is never shot down: the player is pushed back for it; with two soldiers the one
// hit falls and nothing is pushed. The bullet goes either way.
struct LastSoldierCase {
    int soldiers;
    bool pushed;
};
class EnemyBulletOnTheSquad : public ::testing::TestWithParam<LastSoldierCase> {};

TEST_P(EnemyBulletOnTheSquad, PushesThePlayerBackOnlyForTheLastSoldier) {
    const LastSoldierCase c = GetParam();
    squadtest::Squad f(5, c.soldiers);
    // The Player goes on the squad's own object, so pushing the player back carries the soldiers
    // along.
    game::Player& player = f.squad->GetGameObject().AddComponent<game::Player>();
    f.tw.Advance(0.5f);
    game::Soldier* target = f.Member(0);
    // Each call makes a new bullet at the target's current position, so the second shot still
    // lands after the squad has begun to move back. The short advance lets physics deliver the
    // contact before the result is read.
    auto shoot = [&] {
        GameObject& shot = f.tw.Create("EnemyBullet");
        shot.SetTag("EnemyBullet");
        shot.GetTransform().SetPosition(target->GetTransform().Position());
        shot.AddComponent<SphereCollider>().isTrigger = true;
        shot.AddComponent<Rigidbody>().isKinematic = true;
        f.tw.Advance(0.05f);
        return &shot;
    };
    GameObject* shot = shoot();
    EXPECT_FALSE(shot->ActiveSelf());
    EXPECT_EQ(target->IsDead(), !c.pushed);
    EXPECT_EQ(player.IsObstacleHit(), c.pushed);
    // With two soldiers the target has fallen and there is no push-back to follow.
    if (!c.pushed) return;

    shoot(); // during the push-back: ignored
    f.tw.Advance(0.6f);
    EXPECT_FALSE(player.IsObstacleHit());
    // The squad starts at z = 0 and ends 3 units back. Had the second shot pushed as well, it
    // would be beyond -3, and the last soldier is still alive after both.
    EXPECT_NEAR(player.GetTransform().Position().z, -3.0f, 1e-4f);
    EXPECT_FALSE(target->IsDead());
}

INSTANTIATE_TEST_SUITE_P(Squads, EnemyBulletOnTheSquad,
                         ::testing::Values(LastSoldierCase{1, true}, LastSoldierCase{2, false}),
                         [](const auto& info) { return std::to_string(info.param.soldiers) + "Soldiers"; });

// Runs the same contact on the real Game scene instead of the fixture's, so it also covers how the
// content wires the player's volume and the flash handler together.
TEST(PlayerContent, TheShippedPlayerFeelsAnObstacleThroughItsVolumeAndTheScreenFlashes) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    tw.GetWorld().LoadScene("Game");
    tw.Step(2);
    game::Player* player = game::Player::Instance();
    ASSERT_NE(player, nullptr);
    const glm::vec3 start = player->GetTransform().Position();
    GameObject* trap = tw.Instantiate(Trap("Obstacle", 2));
    ASSERT_NE(trap, nullptr);
    trap->GetTransform().SetPosition(start + glm::vec3(1.5f, 0.5f, 0.0f)); // off the squad's centre line
    tw.Advance(0.05f);
    EXPECT_TRUE(player->IsObstacleHit());
    EXPECT_EQ(trap->GetComponent<Obstacle>()->PartIndex(), 1);
    ASSERT_NE(game::ObstacleHitHandler::Instance(), nullptr);
    EXPECT_TRUE(game::ObstacleHitHandler::Instance()->Flashing());
    tw.Advance(0.6f);
    // The test does not start the run, so the end position is the starting one less the push of 3
    // units, with no forward movement mixed in.
    EXPECT_NEAR(player->GetTransform().Position().z, start.z - 3.0f, 1e-3f);
}
