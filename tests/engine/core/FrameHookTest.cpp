// Frame hooks: the order within a phase, and changes to the hooks made while they run.
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(FrameHook, RunInOrderWithinTheirPhaseAndPhasesInFrameOrder) {
    test::TestWorld tw;
    World& world = tw.GetWorld();
    std::string seen;
    world.AddFrameHook(FramePhase::AfterEndOfFrame, 0, [&] { seen += "9"; });
    world.AddFrameHook(FramePhase::Update, 5, [&] { seen += "3"; });
    world.AddFrameHook(FramePhase::Update, -1, [&] { seen += "2"; });
    world.AddFrameHook(FramePhase::Input, 0, [&] { seen += "1"; });
    const World::HookId gone = world.AddFrameHook(FramePhase::Update, 0, [&] { seen += "x"; });
    world.RemoveFrameHook(gone);
    world.AddFrameHook(FramePhase::Update, 5, [&] { seen += "4"; }); // same order: after the first one
    tw.Step();
    EXPECT_EQ(seen, "12349");
}

TEST(FrameHook, MayAddAndRemoveHooksItselfIncludedWhileHooksRun) {
    test::TestWorld tw;
    World& world = tw.GetWorld();
    std::vector<std::string> seen;
    World::HookId self = 0;
    // Small captures live inside the std::function: a hook list that moves while this runs would pull
    // the captures from under it.
    self = world.AddFrameHook(FramePhase::Update, 0, [&world, &seen] {
        for (int i = 0; i < 64; ++i)
            world.AddFrameHook(FramePhase::Update, i, [&seen] { seen.push_back("added"); });
        seen.push_back("adder");
    });
    const std::string label(64, 'q'); // a capture too big for the std::function itself
    world.AddFrameHook(FramePhase::Update, 1, [&world, &seen, &self, label] {
        world.RemoveFrameHook(self);
        world.RemoveFrameHook(self); // twice: nothing more happens
        seen.push_back(label.substr(0, 1));
    });
    world.AddFrameHook(FramePhase::Tweens, 0, [&seen, label] { seen.push_back(label.substr(0, 2)); });
    tw.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"adder", "q", "qq"}))
        << "hooks added during a walk wait a frame";
    seen.clear();
    tw.Step();
    EXPECT_EQ(seen.size(), 64u + 2u) << "the adder removed itself; its 64 hooks and the two others run";
}

TEST(FrameHook, AHookThatRemovesItselfKeepsItsStateUntilItReturns) {
    test::TestWorld tw;
    World& world = tw.GetWorld();
    World::HookId id = 0;
    std::string out;
    const std::string payload(100, 'p');
    id = world.AddFrameHook(FramePhase::LateUpdate, 0, [&world, &id, &out, payload] {
        world.RemoveFrameHook(id);
        out = payload; // still ours to read
    });
    tw.Step(2);
    EXPECT_EQ(out, payload);
}
