// Finding objects and components: by path, in children and parents, in the loaded scenes.
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Marker : Component {};
struct Special : Marker {};

// Root
//   Panel
//     ValueText   (Marker)
//   Hidden        (inactive)
//     Deep        (Special)
struct Tree {
    explicit Tree(test::TestWorld& tw)
        : root(tw.Create("Root")), panel(tw.Create("Panel", &root.GetTransform())),
          value(tw.Create("ValueText", &panel.GetTransform())),
          hidden(tw.Create("Hidden", &root.GetTransform())), deep(tw.Create("Deep", &hidden.GetTransform())) {
        value.AddComponent<Marker>();
        deep.AddComponent<Special>();
        // Only Hidden is switched off. Deep is never deactivated itself, but counts as inactive
        // because of its parent.
        hidden.SetActive(false);
    }
    // Members are initialised in this order, and each child reads its parent's Transform while
    // being created. A parent must therefore be declared before its children.
    GameObject &root, &panel, &value, &hidden, &deep;
};

} // namespace

TEST(Find, ByNameAndPath) {
    test::TestWorld tw;
    Tree t(tw);
    Transform& root = t.root.GetTransform();
    EXPECT_EQ(root.Find("Panel/ValueText"), &t.value.GetTransform());
    EXPECT_EQ(root.Find("Panel"), &t.panel.GetTransform());
    // ValueText is a grandchild, so Find needs the full "Panel/ValueText"; FindDeep is the one
    // that searches all levels.
    EXPECT_EQ(root.Find("ValueText"), nullptr) << "a path starts at a direct child";
    EXPECT_EQ(root.Find("Panel/Nope"), nullptr);
    // An empty path gives back the Transform it was asked on.
    EXPECT_EQ(root.Find(""), &root);
    EXPECT_EQ(root.FindDeep("Deep"), &t.deep.GetTransform()) << "inactive objects are found by name";
    EXPECT_EQ(t.deep.GetTransform().Path(), "Root/Hidden/Deep");
    EXPECT_EQ(&t.deep.GetTransform().Root(), &root);
    EXPECT_EQ(tw.GetScene().FindRoot("Root"), &t.root);
    EXPECT_EQ(tw.GetScene().FindRoot("Panel"), nullptr);
}

TEST(Find, GetComponentInChildrenAndParent) {
    test::TestWorld tw;
    Tree t(tw);
    EXPECT_EQ(t.root.GetComponentInChildren<Marker>(), t.value.GetComponent<Marker>());
    EXPECT_EQ(t.root.GetComponentInChildren<Special>(), nullptr) << "inactive objects are skipped";
    EXPECT_EQ(t.root.GetComponentInChildren<Special>(true), t.deep.GetComponent<Special>());
    EXPECT_EQ(t.root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(t.root.GetComponentsInChildren<Marker>(true).size(), 2u) << "Special is a Marker";

    EXPECT_EQ(t.value.GetComponentInParent<Marker>(), t.value.GetComponent<Marker>()) << "itself first";
    // Transform can be looked up like any other component, and again the search starts at the
    // object itself.
    EXPECT_EQ(t.value.GetComponentInParent<Transform>(), &t.value.GetTransform());
    // Added only now, since the searches in children above would otherwise find this Marker on
    // Root first.
    Marker& onRoot = t.root.AddComponent<Marker>();
    EXPECT_EQ(t.panel.GetComponentInParent<Marker>(), &onRoot);
    // Deep carries a Special, which is a Marker, so without the rule about inactive objects the
    // answer would be its own component.
    EXPECT_EQ(t.deep.GetComponentInParent<Marker>(), &onRoot) << "inactive Deep and Hidden are passed over";
    EXPECT_EQ(t.deep.GetComponentInParent<Special>(true), t.deep.GetComponent<Special>());
}

TEST(Find, FirstObjectOfTypeSearchesActiveObjectsOfEveryLoadedScene) {
    test::TestWorld tw;
    Tree t(tw);
    // The only Special so far is below Hidden, so it is found only when inactive objects are
    // included.
    EXPECT_EQ(tw.GetWorld().FindFirstObjectOfType<Special>(), nullptr);
    EXPECT_EQ(tw.GetWorld().FindFirstObjectOfType<Special>(true), t.deep.GetComponent<Special>());

    Scene& second = tw.GetWorld().CreateScene("Second");
    Special& other = second.CreateObject("Other").AddComponent<Special>();
    // The free function takes no world, and it looks beyond the first scene to find Other in the
    // second.
    EXPECT_EQ(FindFirstObjectOfType<Special>(), &other);

    std::vector<Marker*> all;
    tw.GetWorld().FindObjectsOfType(all);
    // The Marker on ValueText and the Special on Other make two; the Special on Deep is inactive
    // and not counted.
    EXPECT_EQ(all.size(), 2u);
}

TEST(Find, FirstObjectOfTypeLooksPastADoomedChild) {
    test::TestWorld tw;
    GameObject& root = tw.Create("Root");
    GameObject& doomed = tw.Create("Doomed", &root.GetTransform());
    doomed.AddComponent<Marker>();
    Marker& alive = tw.Create("Alive", &root.GetTransform()).AddComponent<Marker>();
    // No frame is stepped, so Doomed is still in the tree as the first child. The search must skip
    // it and go on to its sibling rather than give up.
    tw.GetWorld().Destroy(doomed);
    EXPECT_EQ(FindFirstObjectOfType<Marker>(), &alive);
}
