#pragma once
// KeyboardInput: the keys of this frame. The app (the window's key events), tests and scripts feed it
// with KeyDown/KeyUp; what they feed takes effect in the Input phase of the next frame, all at once,
// like the fingers, so every component of a frame reads the same keys.
//
// A key pressed and released between two frames still reads as pressed for one frame: the press is
// not lost, and the key is up again in the frame after.
#include "engine/core/World.h"
#include "engine/input/Key.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class KeyboardInput final : public WorldService {
public:
    explicit KeyboardInput(World& world);
    ~KeyboardInput() override;

    /// The current world's keyboard, made on first use.
    [[nodiscard]] static KeyboardInput& Get();

    // Feeding. A repeated press of a key already down is ignored (no auto-repeat presses).
    void KeyDown(Key key);
    void KeyUp(Key key);

    /// The key went down in this frame.
    [[nodiscard]] bool GetKeyDown(Key key) const { return At(key).pressed; }
    /// The key is held in this frame (including the frame it went down).
    [[nodiscard]] bool GetKey(Key key) const { return At(key).held; }
    /// The key came up in this frame.
    [[nodiscard]] bool GetKeyUp(Key key) const { return At(key).released; }

    /// Applies what was fed. The frame does this in its Input phase; tests may call it.
    void Update();

private:
    struct State {
        bool held = false;
        bool pressed = false;
        bool released = false;
        bool downFed = false; // the physical key is down as far as the feed knows
    };
    struct Event {
        Key key;
        bool down;
    };
    [[nodiscard]] const State& At(Key key) const;

    World& world;
    World::HookId hook = 0;
    std::array<State, KeyCount> keys{};
    std::vector<Event> queued;
    std::vector<Event> applying;
    // A press and release fed for the same frame: the key reads as down now and is released next frame.
    std::vector<Key> releaseNextFrame;
};

} // namespace engine
