/*
 * Checks that Material maps property names onto its fields, and that MeshRenderer looks its
 * material up by name until it is asked for a private copy. Both tests keep a TestWorld alive,
 * since it holds the captured log they count messages in and the service the shared material is
 * added to.
 */
#include "engine/render/Render.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Material, NamedPropertiesMapOntoFieldsAndUnknownNamesAreReported) {
    test::TestWorld tw;
    Material m;
    m.SetName("Belt");
    EXPECT_TRUE(m.SetColor("_Color", {1, 0, 0, 1}));
    EXPECT_TRUE(m.SetColor("_EmissionColor", {0, 0, 1, 1}));
    EXPECT_TRUE(m.SetTextureOffset("_MainTex", {0, 0.25f}));
    EXPECT_EQ(m.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(m.mainTextureOffset.y, 0.25f);

    // An unknown name returns false and leaves the colour red.
    EXPECT_FALSE(m.SetColor("_Colour", {0, 1, 0, 1}));
    EXPECT_EQ(m.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(tw.Logs().Count(LogLevel::Warning, "_Colour"), 1);
}

TEST(Material, RenderersShareByNameUntilOneAsksForItsOwnCopy) {
    test::TestWorld tw;
    auto shared = std::make_unique<Material>();
    shared->SetName("Gate");
    Material& gate = tw.GetWorld().Service<NamedAssets<Material>>().Add(std::move(shared));
    auto& a = tw.Add<MeshRenderer>("A");
    auto& b = tw.Add<MeshRenderer>("B");
    a.material = b.material = "Gate";
    EXPECT_EQ(a.SharedMaterial(), &gate);
    EXPECT_EQ(b.SharedMaterial(), &gate);

    a.GetMaterial().color = {0, 1, 0, 1};
    EXPECT_EQ(gate.color, Color::White()) << "the copy leaves the shared material alone";
    EXPECT_NE(a.SharedMaterial(), &gate);

    // b has already resolved Gate, so a changed name must lead to a new lookup and not to the
    // earlier result.
    b.material = "Missing";
    EXPECT_EQ(b.SharedMaterial(), nullptr);
    EXPECT_EQ(tw.Logs().Count(LogLevel::Error, "Missing"), 1);
}
