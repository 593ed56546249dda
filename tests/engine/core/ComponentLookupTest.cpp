// Looking components up by type remembers which concrete types are which kinds: the answers must stay
// those of the language's own casts, whatever the order of questions and however many types ask.
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <utility>

using namespace engine;

namespace {

struct Shape : Component {};
struct Round : Shape {};
struct Ball final : Round {};
struct Square : Shape {};
// A plain interface, not a Component. Its virtual destructor makes it polymorphic, so a component
// can be cast across to it at run time.
struct Listener {
    virtual ~Listener() = default;
};
struct Ear final : Component, Listener {};

// Each N is a distinct concrete type, which gives the second test as many types as it needs.
template <int N> struct Numbered final : Component {};

} // namespace

TEST(ComponentLookup, EachKindFindsItsOwnAndItsSubkindsAskedInAnyOrderAndAgain) {
    test::TestWorld tw;
    GameObject& go = tw.Create("Thing");
    Square& square = go.AddComponent<Square>();
    Ball& ball = go.AddComponent<Ball>();
    Ear& ear = go.AddComponent<Ear>();
    // Later rounds repeat the same questions, so remembered answers are checked as well as first
    // ones.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(go.GetComponent<Round>(), &ball);
        // Both Square and Ball are Shapes; the one added first is returned.
        EXPECT_EQ(go.GetComponent<Shape>(), &square);
        EXPECT_EQ(go.GetComponent<Ball>(), &ball);
        EXPECT_EQ(go.GetComponent<Square>(), &square);
        // Listener is the second base of Ear, so its address may differ from that of the
        // component. The cast gives the adjusted pointer that the lookup must return.
        EXPECT_EQ(go.GetComponent<Listener>(), static_cast<Listener*>(&ear));
        EXPECT_EQ(go.GetComponent<Ear>(), &ear);
        std::vector<Shape*> shapes;
        go.GetComponents(shapes);
        EXPECT_EQ(shapes, (std::vector<Shape*>{&square, &ball}));
    }
    GameObject& other = tw.Create("Other");
    EXPECT_EQ(other.GetComponent<Round>(), nullptr);
    other.AddComponent<Round>();
    EXPECT_NE(other.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(other.GetComponent<Ball>(), nullptr);
}

TEST(ComponentLookup, MoreConcreteTypesThanItRemembersStillGetTheRightAnswers) {
    test::TestWorld tw;
    GameObject& go = tw.Create("Crowd");
    Ball& ball = [&]<int... N>(std::integer_sequence<int, N...>) -> Ball& {
        (go.AddComponent<Numbered<N>>(), ...);
        // Ball comes after the 70 numbered types, so finding it as a Round means passing over all
        // of them.
        return go.AddComponent<Ball>();
    }(std::make_integer_sequence<int, 70>{});
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(go.GetComponent<Round>(), &ball);
        EXPECT_EQ(go.GetComponent<Square>(), nullptr);
        EXPECT_NE(go.GetComponent<Numbered<69>>(), nullptr);
        // Index 0 is already taken when the first component is added, so Numbered<0> is at 1.
        EXPECT_EQ(go.GetComponent<Numbered<0>>(), &go.ComponentAt(1));
    }
}
