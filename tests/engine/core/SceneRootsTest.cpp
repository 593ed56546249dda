// Objects become roots in play (a brick breaking off its layer, a bullet leaving its pool): the
// scene's root list has room for every object it holds, so that never allocates.
#include "engine/core/Core.h"
#include "tests/engine/HeapAllocations.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(SceneRoots, ObjectsMadeRootsInPlayNeverGrowTheList) {
    test::TestWorld tw;
    Scene& scene = tw.GetScene();
    GameObject& layer = tw.Create("Layer");
    std::vector<GameObject*> bricks;
    for (int i = 0; i < 40; ++i)
        bricks.push_back(&tw.Create("Brick" + std::to_string(i), &layer.GetTransform()));
    const size_t rootsBefore = scene.RootObjects().size();

    const uint64_t made = test::AllocationsIn([&] {
        for (GameObject* brick : bricks)
            brick->GetTransform().SetParent(nullptr, true);
    });
    EXPECT_EQ(made, 0u);
    ASSERT_EQ(scene.RootObjects().size(), rootsBefore + bricks.size());
    EXPECT_EQ(scene.RootObjects().back(), bricks.back()) << "roots stay in the order they came";

    // Back into the layer and out again.
    for (GameObject* brick : bricks)
        brick->GetTransform().SetParent(&layer.GetTransform(), false);
    EXPECT_EQ(scene.RootObjects().size(), rootsBefore);
    EXPECT_EQ(test::AllocationsIn([&] {
                  for (GameObject* brick : bricks)
                      brick->GetTransform().SetParent(nullptr, false);
              }),
              0u);
}
