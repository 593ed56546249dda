// The flying coins' test key: a press of S sends ten idle coins from the origin to the counter.
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "game/enemies/CurrencyMovementHandler.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

struct Coins {
    test::TestWorld tw;
    game::CurrencyMovementHandler* handler = nullptr;

    // The raw string is closed and reopened around the number, so maxCoins ends up as a plain JSON
    // integer. The handler pointer is taken after the object is built and belongs to the world.
    explicit Coins(int maxCoins) {
        tw.AddContentFile("templates/t/Coin.json", R"({"name": "Coin"})");
        tw.Instantiate(R"({"name": "Coins", "components": [{"type": "CurrencyMovementHandler",
                           "animatedCoinPrefab": "templates/t/Coin", "target": "Counter", "spread": 50,
                           "maxCoins": )" +
                       std::to_string(maxCoins) + R"(}],
                           "children": [{"name": "Counter", "transform": {"position": [100, 900, 0]}}]})");
        handler = game::CurrencyMovementHandler::Instance();
    }
    // Key down and key up both arrive before the next frame, so the handler has to notice a press
    // that is no longer held when it runs.
    void Press(Key key) {
        KeyboardInput& keyboard = tw.GetWorld().Service<KeyboardInput>();
        keyboard.KeyDown(key);
        keyboard.KeyUp(key);
    }
};

TEST(CurrencyMovementKey, APressOfSFliesTenCoinsFromTheOriginOncePerPress) {
    Coins c(25);
    ASSERT_NE(c.handler, nullptr);
    c.tw.Step();
    ASSERT_EQ(c.handler->IdleCoins(), 25);

    c.Press(Key::S);
    c.tw.Step();
    EXPECT_EQ(c.handler->IdleCoins(), 15) << "ten coins for one press";
    std::vector<GameObject*> flying;
    // The counter is a child of the handler like the coins, so it is left out by name; idle coins
    // are left out by being inactive.
    for (Transform* child : c.handler->GetTransform().Children())
        if (child->GetGameObject().ActiveSelf() && child->GetGameObject().GetName() != "Counter")
            flying.push_back(&child->GetGameObject());
    ASSERT_EQ(flying.size(), 10u);
    for (GameObject* coin : flying) {
        const glm::vec3 p = coin->GetTransform().Position();
        // One frame of an ease-in-back flight has barely left the start: (r, 0, 0), |r| <= spread.
        EXPECT_LT(std::abs(p.x), 60.0f) << coin->GetName();
        EXPECT_LT(std::abs(p.y), 20.0f) << coin->GetName();
    }

    // Five more frames without a new press must leave the count at 25 - 10 = 15.
    c.tw.Step(5);
    EXPECT_EQ(c.handler->IdleCoins(), 15) << "a held or released key sends no more";
    c.Press(Key::A);
    c.tw.Step();
    EXPECT_EQ(c.handler->IdleCoins(), 15) << "only S";
}

TEST(CurrencyMovementKey, WithFewerIdleCoinsThanTenOnlyTheIdleOnesFly) {
    Coins c(4);
    c.tw.Step();
    c.Press(Key::S);
    c.tw.Step();
    // Four coins are fewer than the ten a press asks for, so the pool is emptied and the count
    // stops at 0.
    EXPECT_EQ(c.handler->IdleCoins(), 0);
}

} // namespace
