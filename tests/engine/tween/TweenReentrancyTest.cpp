// Tweens whose own code (accessors, callbacks) makes and ends tweens: the engine's records move and
// shrink under the tween that is running, and nothing may be lost or touched twice.
#include "engine/tween/Tween.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

using namespace engine;

namespace {

// More tweens than the engine keeps room for at first, so its record array has to move.
constexpr int FloodCount = 300;

struct ReentryCase {
    const char* name;
    bool floodInGetter; // else in the setter
    bool floodOnEnd;    // the setter floods when it writes the end value, not on its first write
    bool endEarly;      // ended with Complete() after 0.25 s rather than running out
    float delay;
};

void PrintTo(const ReentryCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueTweenReentry : public ::testing::TestWithParam<ReentryCase> {
protected:
    test::TestWorld tw;
    float sink = 0.0f;
    bool flooded = false;

    void FloodOnce() {
        if (flooded) return;
        flooded = true;
        for (int i = 0; i < FloodCount; ++i)
            Tween::FromTo(0.0f, 1.0f, 5.0f, [this](float v) { sink = v; });
    }
};

TEST_P(ValueTweenReentry, AccessorThatStartsTweensKeepsItsTweenIntact) {
    const ReentryCase c = GetParam();
    float value = 0.0f;
    int reads = 0;
    int writes = 0;
    int completed = 0;
    int writesAtCompletion = -1;
    TweenHandle h = Tween::To(
                        [&] {
                            ++reads;
                            if (c.floodInGetter) FloodOnce();
                            return 5.0f;
                        },
                        [&](float v) {
                            value = v;
                            ++writes;
                            if (!c.floodInGetter && (!c.floodOnEnd || v == 10.0f)) FloodOnce();
                        },
                        10.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetDelay(c.delay)
                        .OnComplete([&] {
                            ++completed;
                            writesAtCompletion = writes;
                        });
    if (c.endEarly) {
        tw.Advance(0.25f);
        h.Complete();
    } else {
        tw.Advance(0.5f);
        EXPECT_NEAR(value, 7.5f, 0.05f) << "the start value read by the getter was lost";
        tw.Advance(0.6f);
    }
    ASSERT_TRUE(flooded);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
    tw.Advance(1.0f);
    EXPECT_EQ(writes, writesAtCompletion) << "the tween went on writing after it completed";
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), static_cast<size_t>(FloodCount));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ValueTweenReentry,
    ::testing::Values(ReentryCase{"GetterAtStart", true, false, false, 0.0f},
                      ReentryCase{"SetterWhilePlaying", false, false, false, 0.0f},
                      ReentryCase{"SetterOnTheLastFrame", false, true, false, 0.0f},
                      ReentryCase{"SetterOnComplete", false, true, true, 0.0f},
                      ReentryCase{"GetterOnCompleteDuringTheDelay", true, false, true, 1.0f}),
    [](const ::testing::TestParamInfo<ReentryCase>& info) { return std::string(info.param.name); });

TEST(TweenReentrancy, SetterThatKillsItsOwnTweenOnCompleteEndsItOnce) {
    test::TestWorld tw;
    float value = 0.0f;
    TweenHandle h;
    h = Tween::FromTo(0.0f, 1.0f, 1.0f, [&](float v) {
        value = v;
        if (v == 1.0f) h.Kill();
    });
    tw.Step();
    h.Complete();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 0u);

    // The slot went back to the free list once: two new tweens get two slots.
    TweenHandle a = Tween::FromTo(0.0f, 1.0f, 1.0f, [](float) {});
    TweenHandle b = Tween::FromTo(0.0f, 1.0f, 1.0f, [](float) {});
    EXPECT_NE(a.Index(), b.Index());
    EXPECT_TRUE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 2u);
}

// Ends a tween when it is dropped: a callback holding one ends that tween as the engine frees it.
struct KillsWhenDropped {
    TweenHandle* victim;
    explicit KillsWhenDropped(TweenHandle* v) : victim(v) {}
    KillsWhenDropped(KillsWhenDropped&& o) noexcept : victim(std::exchange(o.victim, nullptr)) {}
    KillsWhenDropped(const KillsWhenDropped&) = delete;
    KillsWhenDropped& operator=(const KillsWhenDropped&) = delete;
    KillsWhenDropped& operator=(KillsWhenDropped&&) = delete;
    ~KillsWhenDropped() {
        if (victim) victim->Kill();
    }
};

TEST(TweenReentrancy, CallbackThatEndsATweenWhenDroppedFreesEverySlotOnce) {
    test::TestWorld tw;
    TweenHandle victim = Tween::FromTo(0.0f, 1.0f, 5.0f, [](float) {});
    TweenHandle dropper =
        Tween::FromTo(0.0f, 1.0f, 0.1f, [](float) {}).OnUpdate([k = KillsWhenDropped(&victim)] {});
    TweenHandle sameFrame = Tween::FromTo(0.0f, 1.0f, 0.1f, [](float) {});
    tw.Advance(0.2f);
    EXPECT_FALSE(dropper.IsActive());
    EXPECT_FALSE(sameFrame.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 0u);

    // Each freed slot went back once: fresh tweens all get slots of their own.
    TweenHandle fresh[4];
    for (TweenHandle& h : fresh)
        h = Tween::FromTo(0.0f, 1.0f, 1.0f, [](float) {});
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(fresh[i].Index(), fresh[j].Index());
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 4u);
}

TEST(TweenReentrancy, KillCompletingReachesEveryTweenOfTheTargetWhileCompletionsStartTweens) {
    test::TestWorld tw;
    Transform& box = tw.Create("Box").GetTransform();
    Transform& other = tw.Create("Other").GetTransform();
    for (int i = 0; i < 70; ++i)
        Tween::Scale(other, 2.0f, 5.0f);
    int completed = 0;
    for (int i = 0; i < 10; ++i)
        Tween::LocalMoveX(box, 10.0f, 5.0f).OnComplete([&] {
            ++completed;
            Tween::Scale(other, 3.0f, 1.0f);
        });
    // Many records have just died: the first tween a completion makes would sweep them out.
    Tween::Kill(other.GetGameObject());
    Tween::Kill(box.GetGameObject(), true);
    EXPECT_EQ(completed, 10);
    EXPECT_EQ(box.LocalPosition().x, 10.0f);
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 10u) << "only the tweens the completions made";
}

} // namespace
