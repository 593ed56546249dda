// Parameters, transitions, layers and Play: what game code sees of an animator.
#include "tests/engine/anim/AnimFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::test::AnimWorld;

// Plays the shared Unit controller and checks it through the getters game code uses. Parameters
// are requests: they take effect when the animator next advances in a frame, so those tests set,
// step and then look. Play acts at once, and its results are read without a step between. Calls
// that name no layer mean the base layer, and as the Unit clips used for timing are mostly 1 s
// long, normalised time can be read as seconds at speed 1.
TEST(Animator, StartsInEachLayersDefaultStateWithDefaultParameters) {
    AnimWorld w;
    Animator& a = w.Make();
    ASSERT_TRUE(a.IsReady());
    EXPECT_EQ(a.GetCurrentState(0), "Idle");
    EXPECT_EQ(a.GetCurrentState(1), "Idle");
    EXPECT_FLOAT_EQ(a.GetFloat("Rate"), 1.0f);
    EXPECT_EQ(a.GetInteger("Ammo"), 3);
    EXPECT_FALSE(a.GetBool("Run"));
}

TEST(Animator, TriggerIsConsumedByTheTransitionItStartsAndFiresOnce) {
    AnimWorld w;
    Animator& a = w.Make();
    a.SetTrigger("Hit");
    a.SetTrigger("Hit"); // setting it twice still means one hit
    w.tw.Step();
    EXPECT_EQ(a.GetCurrentState(), "Hit");
    // GetBool on a trigger tells whether it is still pending; the transition that it started has
    // cleared it.
    EXPECT_FALSE(a.GetBool("Hit"));
    // Hit lasts 0.5 s, then its exit-time transition returns to Idle; no second hit follows.
    w.tw.Advance(0.6f);
    EXPECT_EQ(a.GetCurrentState(), "Idle");
    w.tw.Step(30);
    EXPECT_EQ(a.GetCurrentState(), "Idle");
}

TEST(Animator, ResetTriggerCancelsAPendingTrigger) {
    AnimWorld w;
    Animator& a = w.Make();
    a.SetTrigger("Die");
    a.ResetTrigger("Die");
    // No frame has run since the trigger was set, so the any-state transition to Die has had no
    // chance to take it.
    w.tw.Step();
    EXPECT_EQ(a.GetCurrentState(), "Idle");
}

TEST(Animator, BoolTransitionsBothWaysWithABlendOnTheWayBack) {
    AnimWorld w;
    Animator& a = w.Make();
    a.SetBool("Run", true);
    w.tw.Step();
    EXPECT_EQ(a.GetCurrentState(), "Run");
    // Idle to Run gives no duration, so the switch is complete within the frame that starts it.
    EXPECT_FALSE(a.IsInTransition());

    a.SetBool("Run", false);
    w.tw.Step();
    // The current state names the target as soon as the blend begins, not when it ends.
    EXPECT_EQ(a.GetCurrentState(), "Idle");
    EXPECT_TRUE(a.IsInTransition()); // 0.2 s blend
    w.tw.Advance(0.25f);
    EXPECT_FALSE(a.IsInTransition());
}

// Pins the order within a frame: Update, then the animators, then LateUpdate. If animators
// advanced before Update, the driver would still see Idle.
TEST(Animator, ParametersSetInUpdateTakeEffectInTheSameFrame) {
    struct Driver : Component {
        Animator* animator = nullptr;
        std::string seenInLateUpdate;
        void Update() override { animator->SetBool("Run", true); }
        void LateUpdate() override { seenInLateUpdate = animator->GetCurrentState(); }
    };
    AnimWorld w;
    Animator& a = w.Make();
    auto& d = a.GetGameObject().AddComponent<Driver>();
    d.animator = &a;
    w.tw.Step();
    EXPECT_EQ(d.seenInLateUpdate, "Run");
}

struct AnyStateCase {
    const char* from;
    const char* trigger;
    const char* expected;
};

class AnimatorAnyState : public testing::TestWithParam<AnyStateCase> {};

TEST_P(AnimatorAnyState, ReachesItsTargetFromTheStateItIsIn) {
    AnimWorld w;
    Animator& a = w.Make();
    // Play enters the starting state at once, so the next frame begins there with the trigger
    // already pending.
    a.Play(GetParam().from);
    a.SetTrigger(GetParam().trigger);
    w.tw.Step();
    EXPECT_EQ(a.GetCurrentState(), GetParam().expected);
}

// In the Run case the bool Run is false, so Run's own transition to Idle holds in the same frame
// as the trigger, and the result must still be Die.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorAnyState,
                         testing::Values(AnyStateCase{"Idle", "Die", "Die"},
                                         AnyStateCase{"Run", "Die", "Die"},
                                         AnyStateCase{"Shoot", "Hit", "Hit"},
                                         AnyStateCase{"Hit", "Hit", "Hit"},   // may restart itself
                                         AnyStateCase{"Die", "Hit", "Die"})); // the dead ignore any-state

TEST(Animator, AStateDeafToAnyStateIsNotRestartedByItsOwnTrigger) {
    AnimWorld w;
    Animator& a = w.Make();
    a.SetTrigger("Die");
    w.tw.Step();
    w.tw.Advance(0.5f);
    a.SetTrigger("Die");
    w.tw.Advance(0.1f);
    EXPECT_EQ(a.GetCurrentState(), "Die");
    // 0.5 s and 0.1 s of a 1 s clip; a restart would leave it near 0.1. The tolerance of 0.02
    // leaves room for the one frame (0.017) in which Die was entered.
    EXPECT_NEAR(a.GetNormalizedTime(), 0.6, 0.02); // kept falling, not restarted
    EXPECT_TRUE(a.GetBool("Die"));                 // no transition took it
}

TEST(Animator, ExitTimeOnOneShotWaitsForTheClipsEnd) {
    AnimWorld w;
    Animator& a = w.Make();
    a.Play("Hit");
    // 0.45 s is 0.9 of the clip and 0.55 s is 1.1, so the two checks lie on either side of exit
    // time 1.
    w.tw.Advance(0.45f); // Hit is 0.5 s long
    EXPECT_EQ(a.GetCurrentState(), "Hit");
    w.tw.Advance(0.1f);
    EXPECT_EQ(a.GetCurrentState(), "Idle");
}

// On a looping clip, exit time 0.5 comes round at 0.5, 1.5, 2.5 and so on. The transition starts
// in a frame that crosses one of these while Ammo is below 1; meeting the condition between them
// is not enough.
TEST(Animator, ExitTimeOnALoopHoldsOncePerLoopWhenCrossed) {
    AnimWorld w;
    Animator& a = w.Make();
    a.Play("Shoot");
    w.tw.Advance(0.6f); // past the exit time (0.5) of the first loop, condition still false
    a.SetInteger("Ammo", 0);
    w.tw.Advance(0.8f); // 1.4: the condition holds but the exit time has not come round again
    EXPECT_EQ(a.GetCurrentState(), "Shoot");
    w.tw.Advance(0.2f); // 1.6: crossed 1.5
    EXPECT_EQ(a.GetCurrentState(), "Idle");
}

class AnimatorSpeed : public testing::TestWithParam<float> {};

TEST_P(AnimatorSpeed, StatePlaybackFollowsItsSpeedParameter) {
    AnimWorld w;
    Animator& a = w.Make();
    a.SetFloat("Rate", GetParam());
    a.Play("Shoot");
    w.tw.Step(30); // 0.5 s of a 1 s clip
    // Rate 3.5 gives 1.75, so the time runs on past the loop, and rate 0 holds it at the start.
    // Ammo keeps its default of 3, which stops Shoot from leaving at its exit time.
    EXPECT_NEAR(a.GetNormalizedTime(), 0.5 * GetParam(), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Rates, AnimatorSpeed, testing::Values(0.0f, 0.5f, 1.0f, 2.0f, 3.5f));

TEST(Animator, PlayOnLayerOneThenZeroSwitchesAtOnceAndCutsABlend) {
    AnimWorld w;
    Animator& a = w.Make();
    a.Play("Aim", 1);
    a.SetBool("Run", true);
    w.tw.Step();
    a.SetBool("Run", false);
    w.tw.Step();
    // One frame into the 0.2 s blend from Run to Idle. Without a running blend, the checks after
    // Play would prove nothing about cutting it.
    ASSERT_TRUE(a.IsInTransition(0));

    a.Play("Idle", 1);
    a.Play("Idle", 0);
    EXPECT_EQ(a.GetCurrentState(1), "Idle");
    EXPECT_EQ(a.GetCurrentState(0), "Idle");
    EXPECT_FALSE(a.IsInTransition(0));
    // Idle was already the current state as the blend's target, yet Play starts it again from 0.
    EXPECT_DOUBLE_EQ(a.GetNormalizedTime(0), 0.0);
}

TEST(Animator, PlayAtANormalizedTimeStartsThere) {
    AnimWorld w;
    Animator& a = w.Make();
    a.Play("Shoot", 0, 0.4f);
    EXPECT_DOUBLE_EQ(a.GetNormalizedTime(), 0.4f);
    w.tw.Step(6); // 0.1 s
    EXPECT_NEAR(a.GetNormalizedTime(), 0.5, 1e-4);
}

TEST(Animator, WrongNamesAreReportedOnceAndIgnored) {
    AnimWorld w;
    Animator& a = w.Make();
    // Repeats the same wrong call, as game code would from frame to frame; the log must show it
    // once.
    for (int i = 0; i < 5; ++i)
        a.SetBool("Runn", true);
    a.SetFloat("Run", 2.0f); // a Bool, not a Float
    a.Play("Fly", 0);
    a.Play("Idle", 7);
    EXPECT_EQ(w.tw.Logs().Count(LogLevel::Warning, "no parameter \"Runn\""), 1);
    EXPECT_EQ(w.tw.Logs().Count(LogLevel::Warning, "is a Bool, not a Float"), 1);
    EXPECT_EQ(w.tw.Logs().Count(LogLevel::Warning, "no state \"Fly\""), 1);
    EXPECT_EQ(w.tw.Logs().Count(LogLevel::Warning, "layer 7 out of range"), 1);
    // None of the refused calls left a trace: the base layer is still where it began.
    EXPECT_EQ(a.GetCurrentState(), "Idle");
}

TEST(Animator, ReenablingStartsAfreshUnlessToldToKeepState) {
    AnimWorld w;
    Animator& fresh = w.Make("Fresh");
    Animator& kept = w.Make("Kept");
    kept.keepStateOnDisable = true;
    for (Animator* a : {&fresh, &kept}) {
        a->SetBool("Run", true);
        a->SetFloat("Rate", 2.0f);
    }
    w.tw.Step();
    // Switches off the whole object, not the component, so the animator is disabled through its
    // owner.
    for (Animator* a : {&fresh, &kept})
        a->GetGameObject().SetActive(false);
    w.tw.Step();
    for (Animator* a : {&fresh, &kept})
        a->GetGameObject().SetActive(true);

    // No frame runs after reactivation, so the reset to default state and parameters must be done
    // by the time SetActive returns.
    EXPECT_EQ(fresh.GetCurrentState(), "Idle");
    EXPECT_FLOAT_EQ(fresh.GetFloat("Rate"), 1.0f);
    EXPECT_EQ(kept.GetCurrentState(), "Run");
    EXPECT_FLOAT_EQ(kept.GetFloat("Rate"), 2.0f);
}

TEST(Animator, ControllersAreParsedOnceAndShared) {
    AnimWorld w;
    Animator& a = w.Make("A");
    Animator& b = w.Make("B");
    // Compares the controllers themselves, not their contents: both animators must refer to the
    // same one.
    EXPECT_EQ(a.GetController(), b.GetController());
    EXPECT_EQ(w.tw.GetWorld().Service<AnimatorSystem>().ActiveCount(), 2u);
}

TEST(Animator, PoseFollowsTheClipAndBlendsThroughTransitions) {
    AnimWorld w;
    Animator& a = w.Make();
    a.Play("Run", 0, 0.5f);
    // Read straight after Play, so the pose follows the new position without waiting for a frame.
    // Run's bob has a key of 0.2 at 0.5.
    EXPECT_NEAR(a.GetPose().Bob(), 0.2f, 1e-5);
    a.Play("Die", 0, 0.5f);
    EXPECT_NEAR(a.GetPose().Fall(), 45.0f, 1e-3);
    // Die's clip has no bob curve, so the channel drops to zero rather than keeping Run's value.
    EXPECT_FLOAT_EQ(a.GetPose().Bob(), 0.0f);

    // Run -> Idle blends over 0.2 s: halfway through, half of Run's bob is left.
    a.Play("Run", 0, 0.5f);
    a.speed = 0.0f; // hold the clip still so only the blend moves
    a.SetBool("Run", false);
    w.tw.Step();
    // The frame before starts the blend and must not add to it: six frames give 0.1 s of 0.2 s, so
    // bob is 0.2 * 0.5 = 0.1. With that extra 1/60 s it would be about 0.083, outside the
    // tolerance.
    w.tw.Step(6, 0.1f / 6);
    EXPECT_NEAR(a.GetPose().Bob(), 0.1f, 0.01f);
}

TEST(ProceduralPose, MovesItsTargetFromRestAndRestoresItWhenDisabled) {
    AnimWorld w;
    Animator& a = w.Make();
    GameObject& model = w.tw.Create("Model", &a.GetTransform());
    model.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& pose = a.GetGameObject().AddComponent<ProceduralPose>();
    pose.target = &model.GetTransform();
    a.Play("Die", 0, 1.0f);
    a.speed = 0.0f;
    w.tw.Step();
    EXPECT_NEAR(model.GetTransform().LocalEulerAngles().x, 90.0f, 0.01f);
    // The pose is laid over the rest position, so a clip without bob leaves the height at 1
    // instead of pulling it to 0.
    EXPECT_NEAR(model.GetTransform().LocalPosition().y, 1.0f, 1e-5f);

    pose.SetEnabled(false);
    // Checked without a step: disabling puts the rest rotation back itself, as no later frame
    // would do it.
    EXPECT_NEAR(model.GetTransform().LocalEulerAngles().x, 0.0f, 0.01f);
}
