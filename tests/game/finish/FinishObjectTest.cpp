// One finish block: its label, what a bullet takes off it, the punch and sound of a hit, and the
// blow-up: debris in its colour, the coin flying to the counter, gone for the rest of the level.
#include "tests/game/finish/FinishFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;
using finishtest::Finish;
using game::FinishObject;
using game::PoolName;

namespace {

// Reads the text straight from the block's label, so the block's healthText reference must be
// resolved before the call.
std::string Label(const FinishObject& block) {
    return block.healthText->text;
}

// Builds finishValues for one era with a single row, so Health(5) gives [{"values": [5]}]. The
// fixture's default level is 2, which keeps the number as it stands; era 0 on level 1 would
// multiply it by forty.
std::string Health(int health) {
    return R"([{"values": [)" + std::to_string(health) + "]}]";
}

} // namespace

struct LabelCase {
    int health;
    const char* reads;
};

class FinishObjectLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(FinishObjectLabel, ReadsDigitsUpToTenThousandAndWholeThousandsAbove) {
    const LabelCase c = GetParam();
    Finish f;
    ASSERT_NE(f.Wall(1, Health(c.health)), nullptr);
    f.tw.Step();
    for (const char* lane : {"Left", "Middle", "Right"})
        EXPECT_EQ(Label(*f.Block(0, lane)), c.reads) << lane;
}

// 10000 and 10001 sit on either side of the switch to thousands. 25999 must read 25k and not 26k,
// since the label drops the remainder instead of rounding.
INSTANTIATE_TEST_SUITE_P(Health, FinishObjectLabel,
                         testing::Values(LabelCase{5, "5"}, LabelCase{10000, "10000"},
                                         LabelCase{10001, "10k"}, LabelCase{12000, "12k"},
                                         LabelCase{25999, "25k"}));

TEST(FinishObject, ABulletTakesItsTruncatedDamageIsSpentAndPunchesTheModelBack) {
    Finish f;
    f.Wall(1, Health(5));
    f.tw.Step();
    FinishObject* block = f.Block(0, "Middle");
    Transform& model = *block->modelRoot.Get();

    // 4.9 counts as 4, so 5 - 4 leaves 1. Rounded up to 5, the same bullet would have blown the
    // block up and the checks below would fail.
    GameObject& bullet = f.Shoot(*block, 4.9f);
    EXPECT_EQ(block->objHealth, 1);
    EXPECT_EQ(Label(*block), "1");
    EXPECT_FALSE(bullet.ActiveSelf());
    EXPECT_TRUE(block->GetGameObject().ActiveSelf());
    EXPECT_EQ(f.Out(PoolName::HitFX), 1u);
    EXPECT_EQ(f.Out(PoolName::FinishObjectFX), 0u);
    std::vector<PlayedSound> sounds;
    f.tw.GetWorld().Service<AudioSystem>().Recent(60.0, sounds);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_STREQ(sounds[0].clip.data(), "thud");
    // Shoot advances only 0.05 seconds, so the scale is still moving here; after another 0.3
    // seconds it has to be back at exactly the default size.
    EXPECT_NE(model.LocalScale(), glm::vec3(1.0f)); // mid-punch

    f.tw.Advance(0.3f);
    EXPECT_EQ(model.LocalScale(), glm::vec3(block->DefaultSize()));
}

TEST(FinishObject, AThousandsLabelCountsDownInDigitsAndOnlyBulletsHurt) {
    Finish f;
    f.Wall(1, Health(12000));
    f.tw.Step();
    FinishObject* block = f.Block(0, "Left");
    // The stray has a trigger collider and a kinematic body just as a bullet does, but no Bullet
    // component or tag, so overlapping the block must cost it no health.
    GameObject& stray = f.tw.Create("Stray");
    stray.AddComponent<BoxCollider>().isTrigger = true;
    stray.AddComponent<Rigidbody>().isKinematic = true;
    stray.GetTransform().SetPosition(block->GetTransform().Position());
    f.Settle();
    EXPECT_EQ(Label(*block), "12k");
    EXPECT_TRUE(stray.ActiveSelf());
    stray.SetActive(false);

    // 12000 - 3000 = 9000, which is below the switch to thousands, so the label goes from 12k back
    // to plain digits.
    f.Shoot(*block, 3000.0f);
    EXPECT_EQ(Label(*block), "9000");
}

TEST(FinishObject, BlowingUpSendsItsCoinToTheCounterAndLeavesDebrisInItsColour) {
    Finish f;
    f.Wall(1, Health(5));
    f.tw.Step();
    FinishObject* block = f.Block(0, "Right");
    // The coin and the collider are fetched while the block still stands, because the blow-up
    // detaches the coin and deactivates the block.
    game::Money* coin = block->money.Get();
    Collider* volume = block->baseCollider.Get();

    // Both bullets are in place before any time passes, and either one alone is enough for 5
    // health. The second contact therefore meets a block that is already blown up and must not set
    // off another blow-up.
    GameObject& first = f.BulletAt(5.0f, block->GetTransform().Position());
    GameObject& second = f.BulletAt(5.0f, block->GetTransform().Position());
    f.Settle();
    EXPECT_FALSE(block->GetGameObject().ActiveSelf());
    EXPECT_TRUE(block->IsBlownUp());
    EXPECT_FALSE(volume->IsEnabled());
    EXPECT_FALSE(first.ActiveSelf() && second.ActiveSelf()) << "the bullet that blew it up is spent";
    EXPECT_EQ(f.Out(PoolName::FinishObjectFX), 2u) << "one blast, one debris, for both bullets together";
    EXPECT_EQ(f.Out(PoolName::HitFX), 0u) << "a blow-up shows no hit";

    // Queued instances are inactive and are skipped. Blue 1 with green 0 tells the HexBlue colour
    // from HexGreen, and an end alpha of 0 means the debris fades out. Of the two effects taken
    // from the pool, only one may match.
    int coloured = 0;
    for (Transform* t : f.pools->GetTransform().Children())
        if (auto* debris = t->GetGameObject().GetComponent<ParticleEmitter>();
            debris && t->GetGameObject().ActiveSelf())
            coloured +=
                debris->startColor.b == 1.0f && debris->startColor.g == 0.0f && debris->endColor.a == 0.0f;
    EXPECT_EQ(coloured, 1) << "the debris takes the blue top's colour";

    // The coin must have left the block's hierarchy, or it would be hidden along with the block
    // and could not be seen flying.
    EXPECT_EQ(coin->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(coin->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(coin->IsFlying());
    EXPECT_FLOAT_EQ(f.Wallet(), 0.0f);
    // From the block at (2, 0, 50) to the counter at (0, 30, 60) is about 32 units, a little over
    // half a second at 60 units/s, so one second covers the flight. The 50 is paid on arrival,
    // which is why the wallet still read 0 above.
    f.tw.Advance(1.0f);
    EXPECT_FLOAT_EQ(f.Wallet(), 50.0f);
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
}

TEST(FinishObject, ItsTopTakesTheGreenOrBlueTuningMaterial) {
    Finish f;
    for (const bool green : {true, false}) {
        GameObject* go = f.tw.Instantiate(std::string(R"({"template": "templates/t/Block",
            "overrides": {"components/FinishObject/isgreen": )") +
                                          (green ? "true" : "false") + "}}");
        // No step is run before the checks, so the top must already have its material when
        // Instantiate returns.
        ASSERT_NE(go, nullptr);
        FinishObject* block = go->GetComponent<FinishObject>();
        MeshRenderer* top = block->hexagonModel->GetComponent<MeshRenderer>();
        ASSERT_NE(top->SharedMaterial(), nullptr);
        EXPECT_EQ(top->SharedMaterial()->GetName(), green ? "HexGreen" : "HexBlue");
    }
}
