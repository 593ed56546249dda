#pragma once
// TestWorld: the real engine, headless, stepped with a fixed delta. The shortest way to run a scene
// in a test: make objects (or load them from JSON), step frames, read what happened.
#include "engine/core/Core.h"
#include "engine/log/Log.h"

#include <memory>
#include <string_view>

namespace engine::test {

class TestWorld {
public:
    static constexpr float DefaultDelta = 1.0f / 60.0f;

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

private:
    LogCapture logs;
    std::unique_ptr<World> world;
};

} // namespace engine::test
