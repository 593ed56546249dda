// Subject: order, reentrancy, and the end of a stream.
#include "engine/flow/Flow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;

// Each value goes through all subscribers before the next value starts, so the calls interleave as
// a1, b1, a2, b2.
TEST(Subject, SubscribersRunInSubscriptionOrder) {
    Subject<int> subject;
    std::vector<std::string> calls;
    Subscription a = subject.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Subscription b = subject.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(Subject, SubscriberAddedDuringBroadcastWaitsForTheNextOne) {
    Subject<> subject;
    int late = 0;
    Subscription lateSub;
    Subscription first = subject.Subscribe([&] {
        // The check keeps the second broadcast from replacing lateSub. A replacement would again
        // be too new for the broadcast in progress, and late would stay at 0.
        if (!lateSub.IsActive()) lateSub = subject.Subscribe([&] { ++late; });
    });
    subject.OnNext();
    EXPECT_EQ(late, 0);
    subject.OnNext();
    EXPECT_EQ(late, 1);
}

TEST(Subject, SubscriberRemovedDuringBroadcastIsNotCalledAfterwards) {
    Subject<> subject;
    int second = 0;
    // Declared ahead of the first subscription so that its callback can capture it, and filled in
    // afterwards.
    Subscription b;
    // This one subscribed first, so it runs first and removes b before the same broadcast reaches
    // it. That is why second stays 0 even on the first push.
    Subscription a = subject.Subscribe([&] { b.Dispose(); });
    b = subject.Subscribe([&] { ++second; });
    subject.OnNext();
    subject.OnNext();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

TEST(Subject, DisposingItselfInsideItsCallbackIsSafeAndIdempotent) {
    Subject<> subject;
    int calls = 0;
    Subscription self;
    self = subject.Subscribe([&] {
        ++calls;
        // Dispose is called from the callback it ends, so the callback must stay alive until it
        // returns. The second call finds nothing left to end.
        self.Dispose();
        self.Dispose();
    });
    subject.OnNext();
    subject.OnNext();
    self.Dispose();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(self.IsActive());
}

TEST(Subject, NestedBroadcastsFinishBeforeTheOuterOneGoesOn) {
    // An era gate raises one event whose handler raises another; the outer raise then continues.
    Subject<> outer;
    Subject<> inner;
    std::vector<std::string> calls;
    Subscription o1 = outer.Subscribe([&] {
        calls.push_back("o1");
        inner.OnNext();
    });
    Subscription o2 = outer.Subscribe([&] { calls.push_back("o2"); });
    Subscription i1 = inner.Subscribe([&] { calls.push_back("i1"); });
    Subscription reentrant = inner.Subscribe([&] {
        calls.push_back("i2");
        // The size check stops the recursion. The first i2 makes 3 entries and raises outer again;
        // the second makes 6 and does not. The inner raise then reaches its own o2 before the
        // first raise reaches its o2, hence the two at the end.
        if (calls.size() < 6) outer.OnNext(); // the same subject again, one level deeper
    });
    outer.OnNext();
    EXPECT_EQ(calls, (std::vector<std::string>{"o1", "i1", "i2", "o1", "i1", "i2", "o2", "o2"}));
}

TEST(Subject, ErrorEndsTheStreamAndReachesOnlyTheErrorCallback) {
    Subject<std::string> request;
    std::vector<std::string> seen;
    // The callbacks come in the order value, error, completion.
    Subscription sub = request.Subscribe([&](const std::string& s) { seen.push_back("next " + s); },
                                         [&](const StreamError& e) { seen.push_back("error " + e.message); },
                                         [&] { seen.push_back("done"); });
    request.OnNext("a");
    // An error is final. The value and the completion pushed after it are both ignored.
    request.OnError({"timeout"});
    request.OnNext("b");
    request.OnCompleted();
    EXPECT_EQ(seen, (std::vector<std::string>{"next a", "error timeout"}));
    EXPECT_FALSE(sub.IsActive());

    // A late subscriber hears the error at once.
    std::optional<std::string> late;
    // The subject remembers its error and calls back from within Subscribe, so late is set with no
    // further push. The second callback is taken as the error one because it accepts a
    // StreamError.
    Subscription after =
        request.Subscribe([](const std::string&) {}, [&](const StreamError& e) { late = e.message; });
    EXPECT_EQ(late, "timeout");
}

TEST(Subject, CompletionIsHeardOnceAndLateSubscribersHearItAtOnce) {
    Subject<int> subject;
    int done = 0;
    Subscription sub = subject.Subscribe([](int) {}, [&] { ++done; });
    subject.OnCompleted();
    subject.OnCompleted();
    EXPECT_EQ(done, 1);
    // The subject is already complete, so done goes from 1 to 2 inside this call and no observer
    // is added.
    Subscription late = subject.Subscribe([](int) {}, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(Subject, DisposeDropsSubscribersQuietly) {
    Subject<> subject;
    int calls = 0;
    int done = 0;
    Subscription sub = subject.Subscribe([&] { ++calls; }, [&] { ++done; });
    // Unlike OnCompleted, Dispose drops the subscribers without running their completion
    // callbacks.
    subject.Dispose();
    subject.OnNext();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(sub.IsActive());
}

TEST(Subject, DestroyingTheSubjectInsideItsOwnBroadcastIsSafe) {
    auto subject = std::make_unique<Subject<>>();
    int after = 0;
    // The subject is deleted while its own OnNext is still on the stack. The broadcast has to
    // notice this, skip the remaining subscriber and touch no member of the subject afterwards.
    Subscription a = subject->Subscribe([&] { subject.reset(); });
    Subscription b = subject->Subscribe([&] { ++after; });
    subject->OnNext();
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(b.IsActive());
}

TEST(Subject, SubscriptionOutlivingItsSubjectDisposesHarmlessly) {
    // Declared outside the block so that it outlives the subject, and must then neither report
    // itself active nor reach back into the dead subject.
    Subscription sub;
    {
        Subject<> subject;
        sub = subject.Subscribe([] {});
    }
    EXPECT_FALSE(sub.IsActive());
    sub.Dispose();
}

TEST(Subject, SubscriptionsGoBackToThePool) {
    // The pool is shared by the whole process, so the test compares with a starting count instead
    // of expecting zero.
    const int64_t before = detail::FramePool::BlocksInUse();
    {
        Subject<> subject;
        Subscription a = subject.Subscribe([] {});
        // Without Release the temporary handle would end the subscription at the semicolon, and
        // the count below would be before + 1.
        subject.Subscribe([] {}).Release(); // lives until the subject goes
        EXPECT_EQ(detail::FramePool::BlocksInUse(), before + 2);
    }
    // Leaving the block ends a through its handle, and the subject's destructor then frees the
    // released one.
    EXPECT_EQ(detail::FramePool::BlocksInUse(), before);
}
