// A bar mined for many layers: a used-up layer whose bricks have all reached the capacity bar comes
// back as the next one, looking and behaving as a freshly built layer, so mining never builds objects
// mid-run; layers used up faster than their bricks arrive still each come in whole.
#include "engine/physics/Rigidbody.h"
#include "tests/game/track/BarFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using game::BarObject;
using game::BarObjectPiece;

namespace {

// The current layer's pieces are attached, at rest where the template puts them, kinematic, coloured.
void ExpectFreshLayer(const BarObject& bar, const std::string& colour) {
    ASSERT_EQ(bar.Pieces().size(), 5u);
    const GameObject& layer = bar.CurrentTopBricks()->GetGameObject();
    EXPECT_TRUE(layer.ActiveSelf());
    EXPECT_TRUE(bar.CurrentTopBricks()->sawPieces.empty());
    for (size_t i = 0; i < bar.Pieces().size(); ++i) {
        BarObjectPiece* piece = bar.Pieces()[i].Get();
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->GetGameObject().ActiveSelf());
        EXPECT_EQ(piece->GetTransform().Parent(), &layer.GetTransform());
        EXPECT_FLOAT_EQ(piece->GetTransform().LocalPosition().x, -2.0f + static_cast<float>(i));
        EXPECT_FLOAT_EQ(piece->GetTransform().LocalPosition().y, 2.0f);
        EXPECT_FLOAT_EQ(piece->GetTransform().LocalScale().x, 0.8f);
        EXPECT_TRUE(piece->rb->isKinematic);
        EXPECT_FALSE(piece->IsFlying());
        EXPECT_EQ(bartest::MaterialName(piece->meshRenderer.Get()), colour);
    }
}

} // namespace

TEST(BarLayers, AUsedUpLayerWhoseBricksArrivedComesBackInsteadOfANewOne) {
    bartest::Bars f;
    BarObject& bar = f.AddBar();
    const size_t objects = f.tw.GetScene().ObjectCount();
    std::set<const game::TopBricks*> seen;
    const char* colours[] = {"Blue", "Red"};
    for (int round = 0; round < 6; ++round) {
        seen.insert(bar.CurrentTopBricks());
        ASSERT_TRUE(f.Shoot(bar, 10.0f));
        f.tw.Advance(0.5f);
        ExpectFreshLayer(bar, colours[round % 2]);
        f.tw.Advance(4.0f); // the used-up layer's bricks tumble, fly and arrive
        EXPECT_EQ(f.tw.GetScene().ObjectCount(), objects) << "round " << round;
    }
    EXPECT_LE(seen.size(), 3u);

    // A brick of a layer that came back breaks and counts as the first ones did.
    const size_t counted = f.events.size();
    ASSERT_TRUE(f.Shoot(bar, 2.0f));
    EXPECT_EQ(bartest::Bars::Broken(bar, 5), 1);
    f.tw.Advance(4.0f);
    EXPECT_GT(f.events.size(), counted);
}

TEST(BarLayers, LayersUsedUpFasterThanTheirBricksArriveEachComeInWhole) {
    bartest::Bars f;
    BarObject& bar = f.AddBar();
    std::set<const game::TopBricks*> seen{bar.CurrentTopBricks()};
    const char* colours[] = {"Blue", "Red"};
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(f.Shoot(bar, 10.0f));
        f.tw.Advance(0.5f);
        ExpectFreshLayer(bar, colours[round % 2]);
        seen.insert(bar.CurrentTopBricks());
    }
    // More than the three built ahead were needed; none came back while its bricks were still out.
    EXPECT_GT(seen.size(), 3u);
}
