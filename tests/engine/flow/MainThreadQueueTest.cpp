// Work posted from other threads runs on the main thread, inside the frame.
#include "engine/flow/Flow.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace engine;

// Posts closures to the main thread's queue and checks when, where and in what order they run. In
// most tests Step runs the queue as part of a frame; one test calls RunPending directly, without a
// world. A run takes only what was pending when it began, so work posted meanwhile waits for the
// next run. The queue is held by shared_ptr, which lets a caller keep it after its world has gone.
TEST(MainThreadQueue, WorkPostedFromAThreadRunsInTheNextFrameInOrder) {
    test::TestWorld tw;
    std::shared_ptr<MainThreadQueue> queue = FlowSystem::Of(tw.GetWorld()).MainThread();
    const std::thread::id mainId = std::this_thread::get_id();
    std::vector<int> order;
    bool onMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            queue->Post([&, i] {
                order.push_back(i);
                onMain = onMain && std::this_thread::get_id() == mainId;
            });
    });
    // Joining first means the worker has finished before Step runs the closures, so order and
    // onMain are touched by one thread at a time.
    worker.join();
    EXPECT_TRUE(order.empty()); // nothing runs until the frame does
    tw.Step();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_TRUE(onMain);
}

TEST(MainThreadQueue, RunsBeforeStreamsOfTheSameFrame) {
    test::TestWorld tw;
    std::vector<std::string> calls;
    Subscription update = Observable::EveryUpdate().Subscribe([&] { calls.push_back("update"); });
    std::thread([&, q = FlowSystem::Of(tw.GetWorld()).MainThread()] {
        q->Post([&] { calls.push_back("posted"); });
    }).join();
    // The stream was subscribed before the work was posted, yet the posted work comes first.
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"posted", "update"}));
}

TEST(MainThreadQueue, WorkPostedWhileRunningWaitsForTheNextFrame) {
    test::TestWorld tw;
    auto queue = FlowSystem::Of(tw.GetWorld()).MainThread();
    int runs = 0;
    queue->Post([&] {
        ++runs;
        queue->Post([&] { ++runs; });
    });
    tw.Step();
    EXPECT_EQ(runs, 1);
    tw.Step();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, WorkThatRunsTheQueueItselfRunsEverythingOnce) {
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] {
        ran.push_back("a");
        queue.Post([&] { ran.push_back("b"); });
        EXPECT_EQ(queue.RunPending(), 0u) << "the queue is already running";
    });
    queue.Post([&] { ran.push_back("c"); });
    // This run covers "a" and "c"; "b" was posted during it and is left for the next call.
    EXPECT_EQ(queue.RunPending(), 2u);
    EXPECT_EQ(queue.RunPending(), 1u);
    EXPECT_EQ(queue.RunPending(), 0u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c", "b"}));
}

TEST(MainThreadQueue, PostingAfterTheWorldHasGoneIsHarmless) {
    std::shared_ptr<MainThreadQueue> queue;
    {
        test::TestWorld tw;
        queue = FlowSystem::Of(tw.GetWorld()).MainThread();
    }
    std::thread([&] { queue->Post([] { FAIL() << "must never run"; }); }).join();
    // The closure stays in the queue because no frame is left to run it.
    EXPECT_EQ(queue->PendingCount(), 1u);
}
