// The coin's flight to the money counter and the floating money text; the shipped pool templates of
// both carry what the game needs of them.
#include "engine/render/Camera.h"
#include "engine/render/Text3D.h"
#include "engine/ui/Ui.h"
#include "tests/game/track/TrackFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace engine;
using game::Money;
using game::MoneyParticle;
using game::PoolName;
using tracktest::Track;

namespace {

// Coins fly at 20 units a second here; the counter sits at (0, 30, 60), so they aim at (-2, 29.5, 62).
constexpr const char* FastCoins = R"("BarObjectPieceSpeed": 20)";
const glm::vec3 Target{-2.0f, 29.5f, 62.0f};

Money& Coin(Track& f, const glm::vec3& at) {
    GameObject* go = f.pools->GetFromPool(PoolName::Money, at, 0);
    return *go->GetComponent<Money>();
}

} // namespace

TEST(Money, FliesToTheCounterAndPaysOnceOnArrival) {
    Track f(FastCoins);
    f.player->GetTransform().SetPosition({0.0f, 0.0f, 40.0f});
    const glm::vec3 start{0.0f, 25.0f, 58.0f}; // about 6.1 units from the target
    Money& coin = Coin(f, start);
    coin.MoveToBar();
    coin.MoveToBar(); // a second start replaces the first flight
    f.tw.Step();
    const float travelled = glm::distance(coin.GetTransform().Position(), start);
    EXPECT_NEAR(travelled, 20.0f / 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(f.Wallet(), 0.0f);

    f.tw.Advance(0.4f);
    EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
    EXPECT_FALSE(coin.IsFlying());
    EXPECT_FLOAT_EQ(f.Wallet(), 50.0f);
    GameObject* text = f.Taken("PlusMoney");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetTransform().Position(), glm::vec3(0.0f, 4.0f, 40.0f)); // over the squad
    EXPECT_EQ(text->GetComponentInChildren<Text3D>()->text, "$50");
    GameObject* fx = f.Taken("MoneyFX");
    ASSERT_NE(fx, nullptr);
    EXPECT_LT(glm::distance(fx->GetTransform().Position(), Target), 0.5f); // where the coin arrived
    EXPECT_EQ(f.Haptics().size(), 1u);
    EXPECT_EQ(f.Sounds().size(), 1u);

    f.tw.Advance(1.0f);
    EXPECT_FLOAT_EQ(f.Wallet(), 50.0f);
}

// As in the game: the counter is drawn over the screen, so its own position is in pixels. A coin from
// the finish wall must aim at what the camera shows there and pay about a second later.
TEST(Money, ACoinReachesTheOnScreenCounterAndPaysAboutASecondLater) {
    Track f(R"("BarObjectPieceSpeed": 25)");
    GameObject& hud = f.tw.Create("Hud");
    hud.AddComponent<Canvas>();
    GameObject* counter = f.tw.GetScene().FindRoot("Counter");
    ASSERT_NE(counter, nullptr);
    counter->GetTransform().SetParent(&hud.GetTransform(), false);
    auto& rect = counter->AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {1.0f, 1.0f};
    rect.anchoredPosition = {-80.0f, -40.0f};
    GameObject& cameraObject = f.tw.Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 10.0f, 78.0f});
    cameraObject.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(30.0f, 0.0f, 0.0f))));
    const Camera& camera = cameraObject.AddComponent<Camera>();
    f.tw.Step();
    const glm::vec2 counterPixel = glm::vec2(counter->GetTransform().Position());

    Money& coin = Coin(f, {1.0f, 1.0f, 100.0f}); // a block of the finish wall, 22 units ahead
    coin.MoveToBar();
    glm::vec3 lastSeen{0.0f};
    float flown = 0.0f;
    while (coin.GetGameObject().ActiveSelf() && flown < 3.0f) {
        lastSeen = camera.WorldToScreenPoint(coin.GetTransform().Position());
        f.tw.Step();
        flown += test::TestWorld::DefaultDelta;
    }
    EXPECT_FALSE(coin.GetGameObject().ActiveSelf()) << "still flying after 3 s";
    EXPECT_GT(flown, 0.3f);
    EXPECT_LT(flown, 1.5f);
    EXPECT_FLOAT_EQ(f.Wallet(), 50.0f);
    // It arrives within half a unit, some 70 pixels this near the camera.
    EXPECT_LT(glm::distance(glm::vec2(lastSeen), counterPixel), 80.0f);
    EXPECT_GT(lastSeen.z, 0.0f);
}

TEST(Money, ACoinDisabledInFlightStopsAndNeverPays) {
    Track f(FastCoins);
    Money& coin = Coin(f, {0.0f, 25.0f, 58.0f});
    coin.MoveToBar();
    f.tw.Step(3);
    coin.GetGameObject().SetActive(false);
    GameObject* again = f.pools->GetFromPool(PoolName::Money, {0.0f, 0.0f, 10.0f}, 0);
    ASSERT_EQ(again, &coin.GetGameObject());
    f.tw.Advance(1.0f);
    EXPECT_FALSE(coin.IsFlying());
    EXPECT_EQ(coin.GetTransform().Position(), glm::vec3(0.0f, 0.0f, 10.0f)); // lies still
    EXPECT_FLOAT_EQ(f.Wallet(), 0.0f);
}

TEST(MoneyParticle, ShowsTheAmountRisesTwoAndGoesBackToItsPoolStartingLowAgain) {
    Track f;
    GameObject* go = f.pools->GetFromPool(PoolName::PlusMoneyFX, {0.0f, 4.0f, 0.0f}, 0);
    MoneyParticle* particle = go->GetComponent<MoneyParticle>();
    Text3D* text = particle->moneyText.Get();
    particle->SetMoneyText(12.5f);
    EXPECT_EQ(text->text, "$12.5");
    f.tw.Advance(0.25f);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_GT(text->GetTransform().LocalPosition().y, 0.0f);
    f.tw.Advance(0.3f);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FLOAT_EQ(text->GetTransform().LocalPosition().y, 2.0f);
    EXPECT_EQ(f.pools->QueuedCount(PoolName::PlusMoneyFX), 1u);

    ASSERT_EQ(f.pools->GetFromPool(PoolName::PlusMoneyFX, {0.0f, 4.0f, 0.0f}, 0), go);
    EXPECT_EQ(text->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

TEST(TrackContent, TheCoinAndMoneyTextPoolTemplatesCarryTheirParts) {
    test::TestWorld tw;
    tw.UseContentFolder(test::TestWorld::GameContentRoot());
    GameObject* coin = tw.InstantiateTemplate("templates/pool/Money");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->CompareTag("Money"));
    Money* money = coin->GetComponent<Money>();
    ASSERT_NE(money, nullptr);
    ASSERT_NE(money->MoneyCollider(), nullptr);
    EXPECT_TRUE(money->MoneyCollider()->isTrigger);

    GameObject* fx = tw.InstantiateTemplate("templates/pool/PlusMoneyFX");
    ASSERT_NE(fx, nullptr);
    MoneyParticle* particle = fx->GetComponent<MoneyParticle>();
    ASSERT_NE(particle, nullptr);
    ASSERT_NE(particle->moneyText.Get(), nullptr);
    EXPECT_NE(&particle->moneyText->GetGameObject(), fx); // the text rises under the effect
    particle->SetMoneyText(50.0f);
    EXPECT_EQ(particle->moneyText->text, "$50");
    EXPECT_EQ(tw.Logs().Count(LogLevel::Warning), 0);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error), 0);
}
