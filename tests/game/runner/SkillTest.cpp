// Bullet skills on a hit object: the ricochet check, the push jump, the income payout and the burn.
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "game/core/Core.h"
#include "game/runner/Runner.h"
#include "game/services/Services.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using game::SkillHandler;

namespace {

// A scene with one skill target at z 30 and two effect pools of one object each. Bullets and
// blocks are instantiated outside the pools, so the pool counts in these tests concern effects
// alone.
struct Skills {
    test::TestWorld tw;
    game::PoolManager* pools = nullptr;
    SkillHandler* target = nullptr;

    Skills() {
        gametest::AddCoreAssets(tw);
        // The effect templates have to exist before LoadGame, since the pools in the scene name
        // them as their prefabs.
        tw.AddContentFile("templates/t/MoneyFX.json", R"({"name": "MoneyFX"})");
        tw.AddContentFile("templates/t/FireFX.json", R"({"name": "FireFX"})");
        gametest::LoadGame(tw, R"({"name": "Pools", "components": [{"type": "PoolManager", "pools": [
              {"poolName": "MoneyFX", "Size": 1, "Prefab": ["templates/t/MoneyFX"]},
              {"poolName": "FireFX", "Size": 1, "Prefab": ["templates/t/FireFX"]}]}]},
            {"name": "Target", "transform": {"position": [0, 0, 30]}, "components": [
              {"type": "BoxCollider", "isTrigger": true},
              {"type": "SkillHandler", "layerMask": 1}]})");
        tw.Step();
        pools = game::PoolManager::Instance();
        // Looks for the target by component among the root objects. It stays null if none carries
        // a SkillHandler, which the first test asserts against.
        for (GameObject* go : tw.GetScene().RootObjects())
            if (SkillHandler* h = go->GetComponent<SkillHandler>()) target = h;
    }
    /// A collider of this layer at a world position.
    GameObject& Block(const glm::vec3& at, int layer = 0) {
        GameObject* go = tw.Instantiate(R"({"name": "Block", "layer": )" + std::to_string(layer) +
                                        R"(, "components": [{"type": "BoxCollider"}]})");
        // The block is moved after it has been created, so callers must run Settle before a
        // ricochet looks for colliders.
        go->GetTransform().SetPosition(at);
        return *go;
    }
    game::Bullet& FlyingBullet() {
        GameObject* go = tw.Instantiate(R"({"name": "Bullet", "components": [{"type": "Bullet"},
            {"type": "SphereCollider", "isTrigger": true, "radius": 0.2}]})");
        // The bullet sits at the target's own position, as it would at the moment of a hit.
        go->GetTransform().SetPosition(target->GetTransform().Position());
        return *go->GetComponent<game::Bullet>();
    }
    /// Lets moved colliders reach the physics world.
    void Settle() { tw.Advance(0.05f); }
    [[nodiscard]] float Wallet() const { return game::Currency::Instance()->CurrentCurrency(); }
};

} // namespace

TEST(SkillHandler, ARicochetWithNothingElseInTheBoxSpendsTheBullet) {
    Skills f;
    ASSERT_NE(f.target, nullptr);
    game::Bullet& bullet = f.FlyingBullet();
    f.Settle();
    f.target->OnRicochet(bullet);
    // The target's own trigger and the bullet's collider both stand at the near face of the box,
    // yet neither may count as a target.
    EXPECT_EQ(f.target->RicochetTargetCount(), 0);
    EXPECT_FALSE(bullet.GetGameObject().ActiveSelf());
}

// The box is centred 15 ahead of the object and reaches 15 each way: what stands behind the object,
// too far to the side, or on a layer the mask leaves out is no target.
TEST(SkillHandler, ARicochetCountsOnlyCollidersInTheBoxOnTheMaskNearestFirst) {
    struct Case {
        const char* name;
        glm::vec3 offset;
        int layer;
        bool kept;
    };
    // With the target at the origin of the offsets the box spans z 0 to 30 and x -15 to 15, so z
    // -3 and x 17 fall outside. Mask 1 has just the bit of layer 0, while layer 5 would need bit
    // 32. The block level with the target shows that the near face belongs to the box.
    for (const Case c : {Case{"ahead", {0, 0, 20}, 0, true}, Case{"level with it", {3, 0, 0}, 0, true},
                         Case{"behind", {0, 0, -3}, 0, false}, Case{"far aside", {17, 0, 10}, 0, false},
                         Case{"other layer", {0, 0, 10}, 5, false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world, so a block from an earlier case cannot be counted.
        Skills f;
        f.Block(f.target->GetTransform().Position() + c.offset, c.layer);
        game::Bullet& bullet = f.FlyingBullet();
        f.Settle();
        f.target->OnRicochet(bullet);
        EXPECT_EQ(f.target->RicochetTargetCount(), c.kept ? 1 : 0);
        // A bullet with somewhere to go stays active; without a target it is spent.
        EXPECT_EQ(bullet.GetGameObject().ActiveSelf(), c.kept);
    }

    Skills f;
    const glm::vec3 at = f.target->GetTransform().Position();
    // The far block is created first, so a list in creation order would fail the nearest-first
    // check below.
    GameObject& far = f.Block(at + glm::vec3(0, 0, 25));
    GameObject& near = f.Block(at + glm::vec3(0, 0, 4));
    game::Bullet& bullet = f.FlyingBullet();
    f.Settle();
    f.target->OnRicochet(bullet);
    ASSERT_EQ(f.target->RicochetTargetCount(), 2);
    EXPECT_EQ(&f.target->RicochetTarget(0)->GetGameObject(), &near);
    EXPECT_EQ(&f.target->RicochetTarget(1)->GetGameObject(), &far);
    EXPECT_TRUE(bullet.GetGameObject().ActiveSelf());
}

TEST(SkillHandler, APushJumpsHalfTheAmountBackAndASecondPushStartsFromTheFirstsEnd) {
    Skills f;
    Transform& t = f.target->GetTransform();
    // A push of 4 moves the target by 2, from z 30 to 32, on an arc that takes it off the ground.
    f.target->OnPush(4.0f);
    f.tw.Advance(0.15f);
    // Mid-jump: on its way and up in the air.
    EXPECT_GT(t.Position().y, 1.0f);
    EXPECT_GT(t.Position().z, 30.0f);
    // The second push comes mid-jump and must build on the first one's landing point: 32 + 2 = 34
    // at height 0. Starting from the current position would end short of 34 and leave the target
    // in the air.
    f.target->OnPush(4.0f);
    f.tw.Advance(0.4f);
    EXPECT_NEAR(t.Position().z, 34.0f, 1e-3f);
    EXPECT_NEAR(t.Position().y, 0.0f, 1e-3f);
    EXPECT_FALSE(f.target->IsPushing());
}

TEST(SkillHandler, IncomePaysATenthBeforeTheWalletsMultiplierWithAMoneyEffectOverTheObject) {
    Skills f;
    game::Currency* wallet = game::Currency::Instance();
    const float before = f.Wallet();
    f.target->OnIncome(15);
    // A tenth of 15 is 1.5, paid with the wallet's multiplier still at 1.
    EXPECT_NEAR(f.Wallet() - before, 1.5f, 1e-4f);
    ASSERT_EQ(f.pools->OutCount(game::PoolName::MoneyFX), 1u);

    wallet->SetMultiplier(2.0f);
    f.target->OnIncome(15);
    wallet->SetMultiplier(1.0f);
    // Both payouts are measured from the same starting balance: 1.5 plus 1.5 times 2 makes 4.5.
    EXPECT_NEAR(f.Wallet() - before, 4.5f, 1e-4f);

    GameObject* fx = nullptr;
    // An effect in use remains a child of the pool object, so the active flag tells it from
    // resting ones.
    for (Transform* t : f.pools->GetTransform().Children())
        if (t->GetGameObject().ActiveSelf() && t->GetGameObject().GetName() == "MoneyFX") fx = &t->GetGameObject();
    ASSERT_NE(fx, nullptr);
    // The effect appears one unit above and one unit in front of the target at (0, 0, 30).
    EXPECT_EQ(fx->GetTransform().Position(), glm::vec3(0.0f, 1.0f, 29.0f));
}

TEST(SkillHandler, FireBurnsAmountPlusOneTicksAFireTickApart) {
    struct Case {
        int amount;
        int ticks;
    };
    for (const Case c : {Case{0, 1}, Case{2, 3}}) {
        SCOPED_TRACE(c.amount);
        Skills f;
        f.target->OnFire(c.amount);
        EXPECT_EQ(f.pools->OutCount(game::PoolName::FireFX), 1u);
        // The flame shows at once, but the first damage waits for a full tick.
        EXPECT_EQ(f.target->FireDamageTicks(), 0);
        for (int tick = 1; tick <= c.ticks; ++tick) {
            // Looking 0.05 s before and then right at each tick pins the spacing: an early tick
            // fails the first check, a late one the second.
            f.tw.Advance(SkillHandler::FireTickSeconds - 0.05f);
            EXPECT_EQ(f.target->FireDamageTicks(), tick - 1);
            f.tw.Advance(0.05f);
            EXPECT_EQ(f.target->FireDamageTicks(), tick);
        }
        // A further second must add nothing, which shows that the burn ends after its last tick.
        f.tw.Advance(1.0f);
        EXPECT_EQ(f.target->FireDamageTicks(), c.ticks);
    }
}
