// Waking a loaded scene: the whole scene exists before its first Awake, so a component finds a
// manager placed after it, while the callbacks still run object by object in scene order.
#include "engine/content/Content.h"
#include "tests/support/CallbackRecorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace wake {

// Builds small scenes in which one component searches for another while it wakes, then compares
// the calls it recorded with an expected order. User logs the result of its search through
// CallbackRecorder, and a Journal collects the entries until Take hands them over. The Journal is
// created before the scene loads, because Awake and OnEnable run during the load while Start waits
// for the first Step. The parameterized suite moves the manager around in the JSON; the last test
// builds its scene in code, with objects that are switched off.
struct Manager : engine::SceneSingleton<Manager> {
    BOOST_DESCRIBE_CLASS(Manager, (engine::SceneSingleton<Manager>), (), (), ())
};

// Looks for the manager from Awake and from OnEnable, as a subscriber to a manager's events would.
struct User : engine::test::CallbackRecorder {
    // The base call comes first so that "User.Awake" enters the journal ahead of the search
    // result; OnEnable keeps the same order.
    void Awake() override {
        CallbackRecorder::Awake();
        Look(engine::test::Noted::Awake);
    }
    void OnEnable() override {
        CallbackRecorder::OnEnable();
        Look(engine::test::Noted::OnEnable);
    }
    // Both lookups must succeed for "SawManager"; if either one returns null the entry is
    // "NoManager".
    void Look(unsigned when) const {
        const bool byType = engine::FindFirstObjectOfType<Manager>() != nullptr;
        const bool bySingleton = Manager::Instance() != nullptr;
        Note(when, byType && bySingleton ? "SawManager" : "NoManager");
    }
    BOOST_DESCRIBE_CLASS(User, (engine::test::CallbackRecorder), (), (), ())
};

ENGINE_REGISTER_COMPONENT(Manager)
ENGINE_REGISTER_COMPONENT(User)

} // namespace wake

using namespace engine;
using test::CallbackRecorder;
using test::Calls;

namespace {

constexpr const char* UserObject = R"({"name": "User", "components": [{"type": "User"}]})";
// Manager records nothing itself, so a plain CallbackRecorder sits beside it. Entries are labelled
// with the object's name, which is where "Manager.Awake" comes from.
constexpr const char* ManagerObject =
    R"({"name": "Manager", "components": [{"type": "Manager"}, {"type": "CallbackRecorder"}]})";

struct LayoutCase {
    const char* name;
    std::string roots; // the scene root's children
    // GoogleTest finds this overload by argument lookup and prints the case name in place of the
    // raw bytes.
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

// The children text goes in unchecked between the brackets, so several objects need their own
// commas: Holder("Group", "A, B") gives {"name": "Group", "children": [A, B]}.
std::string Holder(const char* name, const std::string& children) {
    return std::string(R"({"name": ")") + name + R"(", "children": [)" + children + "]}";
}

class SceneWake : public ::testing::TestWithParam<LayoutCase> {};

} // namespace

TEST_P(SceneWake, AManagerPlacedAfterItsUserIsFoundFromTheUsersAwakeAndOnEnable) {
    test::TestWorld tw;
    CallbackRecorder::Journal journal;
    ASSERT_TRUE(tw.LoadSceneJson(R"({"name": "Scene", "children": [)" + GetParam().roots + "]}", "Level"));
    // The same list fits all four layouts, since objects that only hold children have no recorder
    // and leave no entries.
    EXPECT_EQ(journal.Take(), (Calls{"User.Awake", "User.SawManager", "User.OnEnable", "User.SawManager",
                                     "Manager.Awake", "Manager.OnEnable"}))
        << "found, and still woken in scene order";
    tw.Step();
    EXPECT_EQ(journal.Take(), (Calls{"User.Start", "Manager.Start"}));
    EXPECT_TRUE(tw.Logs().Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SceneWake,
    ::testing::Values(
        LayoutCase{"ALaterRoot", std::string(UserObject) + ", " + ManagerObject},
        LayoutCase{"UnderALaterRoot", std::string(UserObject) + ", " + Holder("Managers", ManagerObject)},
        LayoutCase{"ALaterSibling", Holder("Group", std::string(UserObject) + ", " + ManagerObject)},
        LayoutCase{"AChildOfTheUser", R"({"name": "User", "components": [{"type": "User"}],
                                                       "children": [)" +
                                          std::string(ManagerObject) + "]}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneWakeOff, AnObjectSwitchedOffByAnEarlierAwakeNeverWakesAndOffObjectsStayUnfound) {
    // Switches the object named "Later" off from its Awake, before Later's turn comes.
    struct SwitchesOff : CallbackRecorder {
        void Awake() override {
            CallbackRecorder::Awake();
            // Later is already among the roots here, because the builder finishes before the first
            // Awake runs.
            for (GameObject* root : GetGameObject().GetScene().RootObjects())
                if (root->GetName() == "Later") root->SetActive(false);
        }
    };
    test::TestWorld tw;
    CallbackRecorder::Journal journal;
    tw.GetWorld().SetSceneBuilder([](std::string_view, Scene& scene) {
        scene.CreateObject("First").AddComponent<SwitchesOff>();
        scene.CreateObject("Later").AddComponent<CallbackRecorder>();
        GameObject& off = scene.CreateObject("Off");
        // Switched off before its components are added, so neither of them gets a wake call.
        off.SetActive(false);
        off.AddComponent<wake::User>();
        scene.CreateObject("Seeker").AddComponent<wake::User>();
        off.AddComponent<wake::Manager>();
        return true;
    });
    tw.GetWorld().LoadScene("Built");
    EXPECT_EQ(journal.Take(), (Calls{"First.Awake", "First.OnEnable", "Seeker.Awake", "Seeker.NoManager",
                                     "Seeker.OnEnable", "Seeker.NoManager"}))
        << "Later never woke; the manager on an object that is off is not found";
    tw.Step();
    // Start reaches only the objects that woke, so Later and Off are missing here too.
    EXPECT_EQ(journal.Take(), (Calls{"First.Start", "Seeker.Start"}));
}
