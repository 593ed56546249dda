#pragma once
// TestWorld: the real engine, headless, stepped with a fixed delta. The shortest way to run a scene
// in a test: make objects (or load them from JSON), step frames, read what happened.
#include "engine/core/Core.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::content {
class ContentLibrary;
}

namespace engine::test {

class TouchDriver;

class TestWorld {
public:
    static constexpr float DefaultDelta = 1.0f / 60.0f;

    /// An empty world with an in-memory content library installed (assets and scenes come from it).
    TestWorld();
    ~TestWorld();

    [[nodiscard]] World& GetWorld() { return *world; }
    [[nodiscard]] Scene& GetScene() { return *world->ActiveScene(); }

    /// Creates an active object in the active scene, under parent when given.
    GameObject& Create(std::string_view name, Transform* parent = nullptr);
    template <class T> T& Add(std::string_view name) { return Create(name).AddComponent<T>(); }

    /// Runs frames of `delta` real seconds.
    void Step(int frames = 1, float delta = DefaultDelta);
    /// Runs frames of the fixed delta until at least `seconds` of real time have passed.
    void Advance(float seconds);

    /// Every log line written since this world was made.
    [[nodiscard]] LogCapture& Logs() { return logs; }

    /// Fingers: down, move, up, drag and tap on the logical 540x960 screen (made on first use).
    [[nodiscard]] TouchDriver& Touch();
    /// Clicks the interface button on the active object of that name, as a press and release at its
    /// centre would (a panel covering it takes the click instead). False when there is none.
    bool Click(std::string_view objectName);

    // Content. The library is in memory unless UseContentFolder points it at a folder on disk.
    [[nodiscard]] content::ContentLibrary& Content() { return *library; }
    /// Adds a file to the in-memory content ("templates/Gate.json", "tuning/Config.json").
    void AddContentFile(std::string_view relativePath, std::string text);
    /// Replaces the library by one reading `root` (GameContentRoot() for the game's own content).
    void UseContentFolder(const std::string& root);
    /// The game's content folder in the source tree.
    [[nodiscard]] static std::string GameContentRoot();
    /// Builds a template given as JSON text into the active scene (under parent); null if unusable.
    GameObject* Instantiate(std::string_view json, Transform* parent = nullptr);
    /// Builds the named content template ("templates/Gate").
    GameObject* InstantiateTemplate(std::string_view name, Transform* parent = nullptr);
    /// Loads a scene (whole) from JSON text: the root's children become the scene's root objects.
    bool LoadSceneJson(std::string_view json, std::string_view sceneName = "Test");

private:
    std::unique_ptr<TouchDriver> touch;
    LogCapture logs;
    std::unique_ptr<content::ContentLibrary> library; // before the world: outlives what it built
    std::unique_ptr<World> world;
    int stringCount = 0;
};

} // namespace engine::test
