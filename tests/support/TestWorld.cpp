/*
 * Ties a world to a content library and drives both by hand. Tests put JSON into the library as
 * text or point it at a folder, the world builds scenes and objects from it, and time moves only
 * when a test steps frames. Built objects may hold the library's assets, so wherever a library
 * goes away, the world's objects have to go first.
 */
#include "tests/support/TestWorld.h"

#include "tests/support/TouchDriver.h"
#include "tests/support/UiDriver.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Instantiate.h"

namespace engine::test {

TestWorld::TestWorld()
    : library(std::make_unique<content::ContentLibrary>()), world(std::make_unique<World>()) {
    // The log switch is global: a test that turned it off (as the game does after start-up) must not
    // blind the captures of the tests after it.
    Log::SetEnabled(true);
    world->MakeCurrent();
    world->CreateScene("Test");
    library->Install(*world);
}

// The touch driver refers back to this object, so it goes before the world it works on.
TestWorld::~TestWorld() {
    touch.reset();
    world.reset();
    library.reset();
}

GameObject& TestWorld::Create(std::string_view name, Transform* parent) {
    return world->CreateObject(name, parent);
}

void TestWorld::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i)
        world->Step(delta);
}

// Counts unscaled time, so timeScale does not change the number of frames. The small tolerance
// keeps rounding in the summed deltas from costing an extra frame: 0.1 s is 6 frames, not 7.
void TestWorld::Advance(float seconds) {
    const double end = world->Clock().unscaledTime + seconds - 1e-6;
    while (world->Clock().unscaledTime < end)
        world->Step(DefaultDelta);
}

void TestWorld::AddContentFile(std::string_view relativePath, std::string text) {
    library->AddFile(relativePath, std::move(text));
}

void TestWorld::UseContentFolder(const std::string& root) {
    // Objects built from the old library may hold its assets: the scenes go first.
    world->UnloadAllScenes();
    // Must come before the next line, whose assignment destroys the old library along with files
    // added to it.
    world->ForgetKeptAssets();
    library = std::make_unique<content::ContentLibrary>(root);
    library->Install(*world);
    world->CreateScene("Test");
}

std::string TestWorld::GameContentRoot() {
    return std::string(GAME_SOURCE_DIR) + "/content";
}

// The running number gives each text its own name, "<test template 1>" for the first.
GameObject* TestWorld::Instantiate(std::string_view json, Transform* parent) {
    world->MakeCurrent();
    const auto* tmpl =
        library->TemplateFromString(json, "<test template " + std::to_string(++stringCount) + ">");
    return content::InstantiateIn(parent ? parent->GetGameObject().GetScene() : GetScene(), tmpl, parent);
}

GameObject* TestWorld::InstantiateTemplate(std::string_view name, Transform* parent) {
    world->MakeCurrent();
    return content::InstantiateIn(parent ? parent->GetGameObject().GetScene() : GetScene(),
                                  library->LoadTemplate(name), parent);
}

// False when another scene, or none, is active after the load.
bool TestWorld::LoadSceneJson(std::string_view json, std::string_view sceneName) {
    library->AddFile("scenes/" + std::string(sceneName) + ".json", std::string(json));
    world->LoadScene(sceneName);
    return world->ActiveScene() && world->ActiveScene()->GetName() == sceneName;
}

TouchDriver& TestWorld::Touch() {
    if (!touch) touch = std::make_unique<TouchDriver>(*this);
    return *touch;
}

bool TestWorld::Click(std::string_view objectName) {
    return ClickButton(*world, objectName);
}

} // namespace engine::test
