// The renderer on Mesa's software GL through an EGL pbuffer: no window and no display needed.
#include "app/gl/Renderer.h"
#include "engine/render/Render.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestWorld.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <set>

using namespace engine;

namespace {

// Renders small scenes without a window and judges them by the pixels read back. RenderScene sets
// up a world, a GL context and a renderer; a test then fills the world, steps it once, renders it
// and reads the frame into an RGBA buffer whose first row is the top of the picture. A test skips
// itself when no context could be made, but fails when there is a context and no renderer.
// Surface, rendering and pixel lookups all share this one size, so it must stay the same for all
// of them.
constexpr int Width = 540;
constexpr int Height = 960;

// A GL 3.3 core context on a pbuffer of the portrait size, made current for the test.
class OffscreenGl {
public:
    // Any step that fails returns early and leaves ok false; the destructor then releases whatever
    // had been created up to that point.
    OffscreenGl() {
        // The call belongs to an EGL extension, so it is looked up at run time. If the lookup
        // gives null, the default display is used instead.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        display = getPlatformDisplay
                      ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                      : eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return;
        // Pairs of name and value, closed by EGL_NONE. EGL_OPENGL_BIT asks for desktop GL and not
        // GL ES, and the sizes are minimums.
        const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                        EGL_PBUFFER_BIT,
                                        EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_BIT,
                                        EGL_RED_SIZE,
                                        8,
                                        EGL_GREEN_SIZE,
                                        8,
                                        EGL_BLUE_SIZE,
                                        8,
                                        EGL_ALPHA_SIZE,
                                        8,
                                        EGL_DEPTH_SIZE,
                                        24,
                                        EGL_NONE};
        EGLConfig config;
        EGLint count = 0;
        // eglChooseConfig also reports success when nothing matches, leaving config unset, so the
        // count has to be checked as well.
        if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count == 0) return;
        const EGLint surfaceAttribs[] = {EGL_WIDTH, Width, EGL_HEIGHT, Height, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
        // Must come before eglCreateContext: the API bound by default is OpenGL ES, and the
        // context is created for whichever API is bound.
        eglBindAPI(EGL_OPENGL_API);
        const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                         3,
                                         EGL_CONTEXT_MINOR_VERSION,
                                         3,
                                         EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                         EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                         EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
        if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT) return;
        ok = eglMakeCurrent(display, surface, surface, context) == EGL_TRUE;
    }
    ~OffscreenGl() {
        if (display == EGL_NO_DISPLAY) return;
        // Released first, because EGL puts off destroying a context or surface while it is still
        // current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        eglTerminate(display);
    }
    // True only once the context is current; the tests read it before they touch the renderer.
    bool ok = false;

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

// With APP_GL_TEST_DUMP=dir set, frames are written there as PPM files to look at.
void Dump(const std::vector<uint8_t>& rgba, const char* name) {
    const char* dir = std::getenv("APP_GL_TEST_DUMP");
    if (!dir) return;
    std::ofstream out(std::string(dir) + "/" + name + ".ppm", std::ios::binary);
    out << "P6\n" << Width << " " << Height << "\n255\n";
    // PPM stores no alpha, so 3 of every 4 bytes are written. Its rows run from the top, as they
    // do in the buffer.
    for (size_t i = 0; i < rgba.size(); i += 4)
        out.write(reinterpret_cast<const char*>(&rgba[i]), 3);
}

// The member order matters. Members are destroyed in reverse, so the renderer goes while its GL
// context is still current, then the context, and the world last.
struct RenderScene {
    test::TestWorld tw;
    OffscreenGl gl;
    std::unique_ptr<app::Renderer> renderer;

    RenderScene() {
        if (!gl.ok) return;
        std::string error;
        renderer = app::Renderer::Create(error);
        // gtest's ASSERT macros cannot be used in a constructor, so this only records the failure.
        // Each test asserts the renderer again before using it.
        EXPECT_TRUE(renderer) << error;
    }

    // 2,000 objects over ten (mesh, material) pairs, a light, a camera looking down the track.
    void BuildCrowd() {
        auto& camera = tw.Add<Camera>("Main Camera");
        camera.GetTransform().SetPosition({0, 12, -20});
        camera.GetTransform().SetEulerAngles({25, 0, 0});
        tw.Add<Light>("Sun").GetTransform().SetEulerAngles({50, -30, 0});
        const PrimitiveType shapes[5] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                         PrimitiveType::Capsule, PrimitiveType::Quad};
        auto& materials = tw.GetWorld().Service<NamedAssets<Material>>();
        for (int m = 0; m < 2; ++m) {
            auto mat = std::make_unique<Material>();
            // Renderers refer to a material by this name, so it must match the string put into
            // r.material.
            mat->SetName(m == 0 ? "Red" : "Blue");
            mat->color = m == 0 ? Color{0.9f, 0.2f, 0.2f, 1} : Color{0.2f, 0.3f, 0.9f, 1};
            materials.Add(std::move(mat));
        }
        for (int i = 0; i < 2000; ++i) {
            auto& r = tw.Add<MeshRenderer>("Thing");
            r.primitive = shapes[i % 5];
            // The shape changes with every object and the colour after every five: objects 0 to 4
            // are the five shapes in red, 5 to 9 the same shapes in blue. That gives ten pairs of
            // 200 objects each.
            r.material = (i / 5) % 2 == 0 ? "Red" : "Blue";
            // 40 columns at x from -20 to 19, and 50 rows at z from 0 to 49.
            r.GetTransform().SetPosition({static_cast<float>(i % 40) - 20.0f, 0, static_cast<float>(i / 40)});
            r.GetTransform().SetLocalScale(glm::vec3(0.6f));
        }
    }
};

TEST(GlRenderer, TwoThousandObjectsOfTenPairsDrawInFewCallsAndShowAPicture) {
    RenderScene s;
    if (!s.gl.ok) GTEST_SKIP() << "no EGL pbuffer with GL 3.3 core here";
    ASSERT_TRUE(s.renderer);
    s.BuildCrowd();
    s.tw.Step();
    s.renderer->Render(s.tw.GetWorld(), Width, Height);
    // Ten different pairs set the lower bound of ten calls. The upper bound allows three per pair,
    // far from one call per object.
    EXPECT_LE(s.renderer->LastDrawCalls(), 30);
    EXPECT_GE(s.renderer->LastDrawCalls(), 10);

    std::vector<uint8_t> rgba;
    ASSERT_TRUE(s.renderer->ReadPixels(Width, Height, rgba));
    ASSERT_EQ(rgba.size(), static_cast<size_t>(Width * Height * 4));
    Dump(rgba, "crowd");
    std::set<uint32_t> colours;
    // Looks at every 97th pixel. As 540 is not a multiple of 97, the samples move to other columns
    // from row to row. Alpha is left out of the colour, and the search ends early at 50 colours.
    for (size_t i = 0; i < rgba.size() && colours.size() < 50; i += 4 * 97)
        colours.insert(rgba[i] | rgba[i + 1] << 8 | rgba[i + 2] << 16);
    EXPECT_GT(colours.size(), 10u) << "the frame is not one flat colour";
}

TEST(GlRenderer, InterfaceDrawsOverTheSceneWithTextAndFills) {
    RenderScene s;
    if (!s.gl.ok) GTEST_SKIP() << "no EGL pbuffer with GL 3.3 core here";
    ASSERT_TRUE(s.renderer);
    auto& camera = s.tw.Add<Camera>("Main Camera");
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::Black();
    GameObject& canvas = s.tw.Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& bar = s.tw.Create("Bar", &canvas.GetTransform());
    auto& rt = bar.AddComponent<RectTransform>();
    // Anchors and pivot all sit in the top left corner, so the bar reaches 270 to the right and 96
    // down from there.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    rt.sizeDelta = {270, 96};
    auto& image = bar.AddComponent<Image>();
    image.color = {0, 1, 0, 1};
    image.type = ImageType::Filled;
    image.fillAmount = 0.5f; // the left half of the bar: 135 pixels
    GameObject& label = s.tw.Create("Label", &canvas.GetTransform());
    label.AddComponent<RectTransform>().sizeDelta = {400, 100};
    auto& text = label.AddComponent<Text>();
    text.text = "Lv.<color=#FF0000>1</color>";
    text.fontSize = 60;
    s.tw.Step();
    s.renderer->Render(s.tw.GetWorld(), Width, Height);

    std::vector<uint8_t> rgba;
    ASSERT_TRUE(s.renderer->ReadPixels(Width, Height, rgba));
    Dump(rgba, "interface");
    auto pixel = [&](int x, int y) { // top-left origin
        const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * Width + static_cast<size_t>(x)) * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(60, 40), (std::array<int, 3>{0, 255, 0})) << "inside the filled half";
    // The fill ends at x 135 and the bar at 270, so x 200 lies inside the bar and would be green
    // if the fill amount were ignored.
    EXPECT_EQ(pixel(200, 40), (std::array<int, 3>{0, 0, 0})) << "past the fill";
    int lit = 0, red = 0;
    // The area of the label: 400 x 100 centred in 540 x 960 covers x 70 to 470 and y 430 to 530.
    for (int y = 430; y < 530; ++y)
        for (int x = 70; x < 470; ++x) {
            const auto p = pixel(x, y);
            // White sums to 765 but pure red only to 255, so the red digit does not count as lit.
            // The test for red in turn leaves out white, whose green is high.
            lit += p[0] + p[1] + p[2] > 300;
            red += p[0] > 150 && p[1] < 80;
        }
    EXPECT_GT(lit, 200) << "the label's white glyphs";
    EXPECT_GT(red, 50) << "the marked-up red digit";
}

TEST(GlRenderer, WorldRightIsScreenRightAndUpIsUp) {
    RenderScene s;
    if (!s.gl.ok) GTEST_SKIP() << "no EGL pbuffer with GL 3.3 core here";
    ASSERT_TRUE(s.renderer);
    auto& camera = s.tw.Add<Camera>("Main Camera");
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::Black();
    // Without a rotation the camera looks along +z, so objects at z 0 are 10 units in front of it.
    camera.GetTransform().SetPosition({0, 0, -10});
    auto& materials = s.tw.GetWorld().Service<NamedAssets<Material>>();
    auto add = [&](const char* name, Color c, glm::vec3 at) {
        auto m = std::make_unique<Material>();
        m->SetName(name);
        // Unlit keeps the colours free of shading, which the thresholds for red and green below
        // depend on.
        m->shader = MaterialShader::Unlit;
        m->color = c;
        materials.Add(std::move(m));
        auto& r = s.tw.Add<MeshRenderer>(name);
        r.material = name;
        r.GetTransform().SetPosition(at);
    };
    add("Right", {1, 0, 0, 1}, {3, 0, 0});
    add("Up", {0, 1, 0, 1}, {0, 3, 0});
    s.tw.Step();
    s.renderer->Render(s.tw.GetWorld(), Width, Height);
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(s.renderer->ReadPixels(Width, Height, rgba));
    Dump(rgba, "axes");
    // Sums and counts give the mean position of each colour, so the test needs no exact outline of
    // the shapes.
    long redX = 0, redCount = 0, greenY = 0, greenCount = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * Width + static_cast<size_t>(x)) * 4;
            if (p[0] > 200 && p[1] < 50) redX += x, ++redCount;
            if (p[1] > 200 && p[0] < 50) greenY += y, ++greenCount;
        }
    // Asserted before the means are taken, since a count of zero would divide by zero.
    ASSERT_GT(redCount, 0);
    ASSERT_GT(greenCount, 0);
    EXPECT_GT(redX / redCount, Width / 2) << "+x is to the right";
    EXPECT_LT(greenY / greenCount, Height / 2) << "+y is up (rows are top first)";
}

// A 2 x 2 world-unit canvas (200 canvas units at 0.01) at the origin, its left half green and its
// right half red, seen by a camera 10 units back; a blue cube may stand in front of it or behind it.
struct WorldCanvasCase {
    // Serves as the gtest case name, which allows only letters, digits and underscores, and as the
    // file name of the dumped picture.
    const char* name;
    bool cube;
    // Read only when cube is true. The canvas is at z 0 and the camera at -10, so a negative cubeZ
    // puts the cube between them.
    float cubeZ, cubeSize;
    std::array<int, 3> left, right, outside; // expected colours at world x -0.5, 0.5 and 1.5
};

void PrintTo(const WorldCanvasCase& c, std::ostream* os) {
    *os << c.name;
}

class GlWorldCanvas : public testing::TestWithParam<WorldCanvasCase> {};

TEST_P(GlWorldCanvas, DrawsInTheSceneDepthTestedAgainstIt) {
    const WorldCanvasCase& c = GetParam();
    RenderScene s;
    if (!s.gl.ok) GTEST_SKIP() << "no EGL pbuffer with GL 3.3 core here";
    ASSERT_TRUE(s.renderer);
    auto& camera = s.tw.Add<Camera>("Main Camera");
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::Black();
    camera.GetTransform().SetPosition({0, 0, -10});

    GameObject& canvasObject = s.tw.Create("HealthBar");
    canvasObject.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    canvasObject.AddComponent<RectTransform>().sizeDelta = {200, 200};
    canvasObject.GetTransform().SetLocalScale(glm::vec3(0.01f));
    auto half = [&](const char* name, float from, Color colour) {
        GameObject& go = s.tw.Create(name, &canvasObject.GetTransform());
        auto& rt = go.AddComponent<RectTransform>();
        // The anchors span half of the parent's width and its full height. With sizeDelta at zero
        // the rectangle is exactly that area: world x -1 to 0 for Left and 0 to 1 for Right.
        rt.anchorMin = {from, 0};
        rt.anchorMax = {from + 0.5f, 1};
        rt.sizeDelta = {0, 0};
        go.AddComponent<Image>().color = colour;
    };
    half("Left", 0.0f, {0, 1, 0, 1});
    half("Right", 0.5f, {1, 0, 0, 1});
    if (c.cube) {
        auto m = std::make_unique<Material>();
        m->SetName("Blue");
        m->shader = MaterialShader::Unlit;
        m->color = {0, 0, 1, 1};
        s.tw.GetWorld().Service<NamedAssets<Material>>().Add(std::move(m));
        auto& cube = s.tw.Add<MeshRenderer>("Cube");
        cube.primitive = PrimitiveType::Cube;
        cube.material = "Blue";
        cube.GetTransform().SetPosition({0, 0, c.cubeZ});
        cube.GetTransform().SetLocalScale(glm::vec3(c.cubeSize));
    }
    s.tw.Step();
    s.renderer->Render(s.tw.GetWorld(), Width, Height);
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(s.renderer->ReadPixels(Width, Height, rgba));
    Dump(rgba, c.name);

    // Uses the aspect ratio of the rendered frame; with another one the computed pixels would miss
    // the points they stand for.
    const glm::mat4 viewProjection =
        camera.ProjectionMatrix(static_cast<float>(Width) / Height) * camera.ViewMatrix();
    auto colourAt = [&](glm::vec3 world) { // the pixel a world point lands on
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
        // Dividing by w gives -1 to 1, which is scaled to pixels. y is flipped because the rows
        // start at the top: world (0, 0, 0) lands on pixel (270, 480).
        const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * Width);
        const int y = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * Height);
        const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * Width + static_cast<size_t>(x)) * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(colourAt({-0.5f, 0, 0}), c.left);
    EXPECT_EQ(colourAt({0.5f, 0, 0}), c.right);
    // The canvas ends at x 1, so this point shows what lies beside it: the background, or a cube
    // behind that is larger than the canvas.
    EXPECT_EQ(colourAt({1.5f, 0, 0}), c.outside);
}

constexpr std::array<int, 3> Green{0, 255, 0}, Red{255, 0, 0}, Blue{0, 0, 255}, Black{0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Table, GlWorldCanvas,
    testing::Values(WorldCanvasCase{"InFrontOfTheCamera", false, 0, 0, Green, Red, Black},
                    WorldCanvasCase{"BeforeACubeBehindIt", true, 5, 6, Green, Red, Blue},
                    WorldCanvasCase{"HiddenByACubeInFront", true, -3, 1.5f, Blue, Blue, Black}),
    [](const testing::TestParamInfo<WorldCanvasCase>& info) { return std::string(info.param.name); });

TEST(GlWorldCanvasOrder, ANearerCanvasShowsOverAFartherOneWhateverTheirOrder) {
    RenderScene s;
    if (!s.gl.ok) GTEST_SKIP() << "no EGL pbuffer with GL 3.3 core here";
    ASSERT_TRUE(s.renderer);
    auto& camera = s.tw.Add<Camera>("Main Camera");
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::Black();
    camera.GetTransform().SetPosition({0, 0, -10});
    // The image sits on the canvas object itself, so each bar is a single square of 100 * 0.01 = 1
    // world unit.
    auto bar = [&](const char* name, float z, Color colour) {
        GameObject& go = s.tw.Create(name);
        go.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
        go.AddComponent<RectTransform>().sizeDelta = {100, 100};
        go.AddComponent<Image>().color = colour;
        go.GetTransform().SetPosition({0, 0, z});
        go.GetTransform().SetLocalScale(glm::vec3(0.01f));
    };
    // The near one is listed first: drawn in list order, the far one would cover it.
    bar("Near", 0, {1, 0, 0, 1});
    bar("Far", 2, {0, 1, 0, 1});
    s.tw.Step();
    s.renderer->Render(s.tw.GetWorld(), Width, Height);
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(s.renderer->ReadPixels(Width, Height, rgba));
    Dump(rgba, "world-canvas-order");
    // Both squares are centred on the camera's axis, so each covers the middle pixel (270, 480),
    // and its colour tells which one ended up on top.
    const uint8_t* p = rgba.data() + (static_cast<size_t>(Height / 2) * Width + Width / 2) * 4;
    EXPECT_EQ((std::array<int, 3>{p[0], p[1], p[2]}), (std::array<int, 3>{255, 0, 0}));
}

} // namespace
