// Templates: every field kind, the held lifecycle, paths, includes with overrides, placement.
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace contenttest;

namespace {

// The file stem is Fast but the asset inside is named FastTuning. A field that says "FastTuning"
// therefore resolves by the name written in the document, not by the file name.
void AddTuning(test::TestWorld& tw) {
    tw.AddContentFile("tuning/Fast.json",
                      R"({"type": "Tuning", "name": "FastTuning", "speed": 9, "mode": "Fast"})");
}

} // namespace

// One document fills every described field of Probe and its base, and each expectation below
// checks one conversion from JSON to a C++ type. The tuning asset and the Bullet template are
// added first because the document refers to both by name.
TEST(Template, ReadsEveryFieldKind) {
    test::TestWorld tw;
    AddTuning(tw);
    tw.AddContentFile("templates/Bullet.json", R"({"name": "Bullet"})");
    GameObject* root = tw.Instantiate(R"({
        "name": "Root", "tag": "Player", "layer": "UI", "transform": {"position": [1, 2, 3], "scale": 2},
        "components": [{"type": "Probe", "speed": 4.5, "flag": true, "count": -7, "label": "héllo", "mode": "Turbo",
            "offset": [1, 2, 3], "size": [4, 5], "turn": [0, 90, 0], "tint": "#FF000080", "paint": [1, 2, 3, 4],
            "numbers": [1, 2, 3], "weights": [0.5, 0.25], "target": "Panel/Text", "anchor": "Panel", "peer": "Panel/Text",
            "points": ["", "Panel", "Panel/Text"], "spawn": "templates/Bullet", "tuning": "FastTuning",
            "pools": [{"name": "bullets", "prefab": "templates/Bullet", "size": 20, "parent": "Panel"}], "secret": 42}],
        "children": [{"name": "Panel", "children": [{"name": "Text", "components": [{"type": "Probe", "label": "inner"}]}]}]
    })");
    ASSERT_NE(root, nullptr);
    // The message is built only when the check fails, so front() is not called on an empty list of
    // problems.
    EXPECT_TRUE(tw.Content().Problems().empty()) << tw.Content().Problems().front().ToString();
    auto* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    Transform& panel = root->GetTransform().GetChild(0);
    GameObject& text = panel.GetChild(0).GetGameObject();

    EXPECT_EQ(root->GetTag(), "Player");
    // The layer is written by name and stored as a number: "UI" is 5.
    EXPECT_EQ(root->GetLayer(), 5);
    EXPECT_EQ(root->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    // A single number for the scale fills all three axes, so 2 becomes (2, 2, 2).
    EXPECT_EQ(root->GetTransform().LocalScale(), glm::vec3(2));
    EXPECT_FLOAT_EQ(p->speed, 4.5f); // inherited from a described base
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, -7);
    EXPECT_EQ(p->label, "héllo");
    EXPECT_EQ(p->mode, Mode::Turbo);
    EXPECT_EQ(p->offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(p->size, glm::vec2(4, 5));
    // The document gives the turn as three Euler angles in degrees, while the field is a
    // quaternion. Converting there and back rounds, hence the tolerance.
    EXPECT_NEAR(QuatToEuler(p->turn).y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p->tint.r, 1.0f);
    // In "#FF000080" the last two digits are alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    // Red is FF, which gives exactly 1.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6f);
    // Unlike the float colour, a Color32 takes its list as plain byte values with no scaling.
    EXPECT_EQ(p->paint, (Color32{1, 2, 3, 4}));
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    // The list has two numbers for an array of three. The third element stays 0 and the short list
    // is not reported as a problem.
    EXPECT_EQ(p->weights, (std::array<float, 3>{0.5f, 0.25f, 0.0f}));
    // target and peer share the path "Panel/Text", and the type of the handle decides what is
    // fetched there: the object itself for target, its Probe for peer. In the same way anchor gets
    // the Transform of Panel.
    EXPECT_EQ(p->target.Get(), &text);
    EXPECT_EQ(p->anchor.Get(), &panel);
    EXPECT_EQ(p->peer.Get(), text.GetComponent<Probe>());
    ASSERT_EQ(p->points.size(), 3u);
    // An empty path means the root of the template.
    EXPECT_EQ(p->points[0].Get(), &root->GetTransform());
    EXPECT_EQ(p->points[2].Get(), &text.GetTransform());
    ASSERT_TRUE(p->spawn);
    // A template's name is its content path without the .json extension, the same text that the
    // field was given.
    EXPECT_EQ(p->spawn.Get()->Name(), "templates/Bullet");
    ASSERT_NE(p->tuning, nullptr);
    EXPECT_FLOAT_EQ(p->tuning->speed, 9.0f);
    ASSERT_EQ(p->pools.size(), 1u);
    EXPECT_EQ(p->pools[0].name, "bullets");
    EXPECT_EQ(p->pools[0].size, 20);
    // Two fields naming the same template share one Template object, so comparing the pointers is
    // enough.
    EXPECT_EQ(p->pools[0].prefab.Get(), p->spawn.Get());
    // Paths inside a nested struct in a list start at the template root too, just like those
    // directly on the component.
    EXPECT_EQ(p->pools[0].parent.Get(), &panel);
    // The private field is reachable because the class lists it in its description; Secret() only
    // reads it back.
    EXPECT_EQ(p->Secret(), 42);
}

TEST(Template, FieldsAndPathsAreSetBeforeAwakeInTreeOrder) {
    test::TestWorld tw;
    // wakeOrder is static and shared by every Probe in the process, so names left by an earlier
    // test would break the comparison below.
    Probe::wakeOrder.clear();
    GameObject* root =
        tw.Instantiate(R"({"name": "A", "components": [{"type": "Probe", "label": "a", "peer": "B"}],
        "children": [{"name": "B", "components": [{"type": "Probe", "label": "b", "peer": ""}]},
                     {"name": "C", "active": false, "components": [{"type": "Probe"}]},
                     {"name": "D", "components": [{"type": "Probe", "enabled": false}]}]})");
    ASSERT_NE(root, nullptr);
    auto* a = root->GetComponent<Probe>();
    auto* b = root->GetTransform().GetChild(0).GetGameObject().GetComponent<Probe>();
    auto* c = root->GetTransform().GetChild(1).GetGameObject().GetComponent<Probe>();
    auto* d = root->GetTransform().GetChild(2).GetGameObject().GetComponent<Probe>();
    // Parents wake before children, and siblings wake in document order. C is missing because its
    // object is inactive; D is present because only its component is disabled.
    EXPECT_EQ(Probe::wakeOrder, (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_EQ(a->labelAtAwake, "a");
    // A wakes first and its peer sits on B, further down the tree. The handle can be set at that
    // moment only if the whole tree is built and every path resolved before the first Awake.
    EXPECT_TRUE(a->peerAtAwake);
    EXPECT_TRUE(b->peerAtAwake);
    // The empty path is written on B but leads to A: paths start at the template root, not at the
    // object that holds the component.
    EXPECT_EQ(b->peer.Get(), a);
    EXPECT_EQ(c->awakeCount, 0); // an inactive child sleeps until activated
    EXPECT_FALSE(d->IsEnabled());
    EXPECT_EQ(d->awakeCount, 1); // a disabled component still wakes
    // Awake runs inside SetActive, so no frame has to be stepped before the next check.
    root->GetTransform().GetChild(1).GetGameObject().SetActive(true);
    EXPECT_EQ(c->awakeCount, 1);
}

TEST(Template, InactiveRootStaysAsleep) {
    test::TestWorld tw;
    GameObject* root = tw.Instantiate(R"({"name": "A", "active": false, "components": [{"type": "Probe"}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(root->GetComponent<Probe>()->awakeCount, 0);
    root->SetActive(true);
    EXPECT_EQ(root->GetComponent<Probe>()->awakeCount, 1);
}

// The same template goes through three overloads: parent only, world pose with parent, and
// neither. The parent stands at x = 10, so local and world positions can't be mistaken for each
// other.
TEST(Template, InstantiateKeepsTheAuthoredLocalPoseOrTakesTheGivenWorldPose) {
    test::TestWorld tw;
    tw.AddContentFile("templates/Box.json", R"({"name": "Box", "transform": {"position": [0, 1, 0]}})");
    const content::Template* box = tw.Content().LoadTemplate("templates/Box");
    GameObject& parent = tw.Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});

    // Without a pose the authored (0, 1, 0) stays local, and the parent's (10, 0, 0) is added to
    // it.
    GameObject* kept = content::Instantiate(box, &parent.GetTransform());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(kept->GetTransform().Position(), glm::vec3(10, 1, 0)); // authored local pose under the parent

    const glm::quat turned = EulerToQuat({0, 90, 0});
    // The given pose is in world space and replaces the authored one. The box ends at (5, 5, 5),
    // not at (15, 5, 5), even though it hangs under the parent.
    GameObject* placed = content::Instantiate(box, glm::vec3(5, 5, 5), turned, &parent.GetTransform());
    ASSERT_NE(placed, nullptr);
    EXPECT_NEAR(glm::distance(placed->GetTransform().Position(), glm::vec3(5, 5, 5)), 0.0f, 1e-5f);
    EXPECT_NEAR(QuatToEuler(placed->GetTransform().Rotation()).y, 90.0f, 1e-3f);

    // With no parent the new object becomes a root of the scene, which is why FindRoot can see it.
    GameObject* rootLevel = content::Instantiate(box);
    ASSERT_NE(rootLevel, nullptr);
    EXPECT_EQ(rootLevel->GetTransform().Parent(), nullptr);
    EXPECT_EQ(tw.GetScene().FindRoot("Box"), rootLevel);
}

// Gate is included twice, once with overrides and once without. The second copy shows that
// overrides touch only their own instance and leave the loaded template as it was.
TEST(Template, IncludeWithOverridesAndNestedPaths) {
    test::TestWorld tw;
    tw.AddContentFile("templates/Gate.json", R"({"name": "Gate",
        "components": [{"type": "Probe", "mode": "Slow", "count": 1, "target": "Label"}],
        "children": [{"name": "Label", "components": [{"type": "Marker", "id": 7}]}]})");
    // An override key is an optional object path, then "components", the component type and the
    // field. "components/Probe/mode" acts on the included root itself, while
    // "Label/components/Marker/id" steps down to Label first.
    GameObject* root =
        tw.Instantiate(R"({"name": "Level", "components": [{"type": "Probe", "target": "Gate1/Label"}],
        "children": [
          {"template": "templates/Gate", "name": "Gate1", "transform": {"position": [0, 0, 30]},
           "overrides": {"components/Probe/mode": "Fast", "Label/components/Marker/id": 99}},
          {"template": "templates/Gate", "name": "Gate2", "children": [{"name": "Extra"}]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(tw.Content().Problems().empty()) << tw.Content().Problems().front().ToString();
    Transform& gate1 = *root->GetTransform().Find("Gate1");
    Transform& gate2 = *root->GetTransform().Find("Gate2");
    auto* g1 = gate1.GetGameObject().GetComponent<Probe>();
    auto* g2 = gate2.GetGameObject().GetComponent<Probe>();
    // The transform stands beside "template" in the including document and applies to the included
    // root without needing an override.
    EXPECT_EQ(gate1.LocalPosition(), glm::vec3(0, 0, 30));
    EXPECT_EQ(g1->mode, Mode::Fast);
    EXPECT_EQ(g1->count, 1); // not overridden: the included value
    EXPECT_EQ(g2->mode, Mode::Slow);
    EXPECT_EQ(gate1.Find("Label")->GetGameObject().GetComponent<Marker>()->id, 99);
    // Gate1 changed this id to 99, yet Gate2 still gets the 7 from the file.
    EXPECT_EQ(gate2.Find("Label")->GetGameObject().GetComponent<Marker>()->id, 7);
    // Paths inside an included file are relative to the included root; outer paths reach inside.
    EXPECT_EQ(g1->target.Get(), &gate1.Find("Label")->GetGameObject());
    // Both gates hold the same text, "Label", and each resolves it within its own copy. Resolving
    // from the outer root would find nothing, since Level has no direct child of that name.
    EXPECT_EQ(g2->target.Get(), &gate2.Find("Label")->GetGameObject());
    EXPECT_EQ(root->GetComponent<Probe>()->target.Get(), &gate1.Find("Label")->GetGameObject());
    // Children listed beside an include are added to the included ones: Gate2 has both Label and
    // Extra.
    EXPECT_NE(gate2.Find("Extra"), nullptr);
}

// A includes B, which includes A again. The branch is cut where the cycle closes: A and its child
// B are built, the second A is left out, and the load as a whole still succeeds.
TEST(Template, IncludeCycleIsReportedNotFollowed) {
    test::TestWorld tw;
    tw.AddContentFile("templates/A.json", R"({"name": "A", "children": [{"template": "templates/B"}]})");
    tw.AddContentFile("templates/B.json", R"({"name": "B", "children": [{"template": "templates/A"}]})");
    GameObject* a = tw.InstantiateTemplate("templates/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetTransform().GetChild(0).GetGameObject().GetName(), "B");
    EXPECT_EQ(a->GetTransform().GetChild(0).ChildCount(), 0u);
    // The report names the file and the JSON position of the include that closes the loop, then
    // the whole chain of templates from the first one.
    EXPECT_TRUE(
        tw.Logs().Contains("content/templates/B.json: /children/0/template: include cycle: templates/A -> "
                           "templates/B -> templates/A"));
}

TEST(Template, SceneLoadsFromContentThroughTheWorld) {
    test::TestWorld tw;
    Probe::wakeOrder.clear();
    tw.AddContentFile("scenes/Game.json", R"({"name": "Game", "children": [
        {"name": "Manager", "components": [{"type": "Probe", "peer": "Player"}]},
        {"name": "Player", "components": [{"type": "Probe"}]}]})");
    // The scene name "Game" leads to scenes/Game.json; the caller gives neither folder nor
    // extension.
    tw.GetWorld().LoadScene("Game");
    Scene* scene = tw.GetWorld().ActiveScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetName(), "Game");
    // The entries under "children" become the roots of the scene. The top level of the document
    // names the scene and makes no object of its own.
    ASSERT_EQ(scene->RootObjects().size(), 2u);
    auto* manager = scene->FindRoot("Manager")->GetComponent<Probe>();
    // In a scene file a path starts with the name of a root, so "Player" reaches a sibling of
    // Manager.
    EXPECT_TRUE(manager->peerAtAwake); // a reference across roots is set before any root wakes
    EXPECT_EQ(Probe::wakeOrder, (std::vector<std::string>{"Manager", "Player"}));

    tw.GetWorld().LoadScene("Missing");
    EXPECT_TRUE(tw.Logs().Contains("Scene 'Missing' couldn't be loaded"));
    ASSERT_EQ(tw.GetWorld().LoadedScenes().size(), 1u) << "a whole load of a missing scene unloads nothing";
    // The scene that was active before the failed load is still the same object, and its contents
    // are still there.
    EXPECT_EQ(tw.GetWorld().ActiveScene(), scene);
    EXPECT_NE(scene->FindRoot("Manager"), nullptr);
}

TEST(Template, WritesFieldsBack) {
    test::TestWorld tw;
    GameObject* root =
        tw.Instantiate(R"({"name": "R", "components": [{"type": "Probe", "mode": "Fast", "count": 3,
        "tint": [0, 0.5, 1, 1], "anchor": "C", "numbers": []}], "children": [{"name": "C"}]})");
    ASSERT_NE(root, nullptr);
    content::JsonOut out;
    content::WriteFields(*root->GetComponent<Probe>(), out);
    const std::string json = out.Dump();
    // Enums are written by name, as they are read. The searched strings have no space after the
    // colon, so they depend on the compact form of Dump.
    EXPECT_NE(json.find(R"("mode":"Fast")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("count":3)"), std::string::npos) << json;
    // The path was read as "C", relative to the template root, but is written in full from the
    // scene root, with R in front.
    EXPECT_NE(json.find(R"("anchor":"R/C")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("numbers":[])"), std::string::npos) << json;
    // speed does not appear in the document above, so fields still at their default value are
    // written as well.
    EXPECT_NE(json.find(R"("speed":1.0)"), std::string::npos) << json;
}
