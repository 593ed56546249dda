#include "engine/input/KeyboardInput.h"

#include <cassert>

namespace engine {

KeyboardInput::KeyboardInput(World& w) : world(w) {
    queued.reserve(32);
    applying.reserve(32);
    releaseNextFrame.reserve(8);
    hook = world.AddFrameHook(FramePhase::Input, -100, [this] { Update(); });
}

KeyboardInput::~KeyboardInput() {
    world.RemoveFrameHook(hook);
}

KeyboardInput& KeyboardInput::Get() {
    World* w = World::Current();
    assert(w && "KeyboardInput::Get needs a current world");
    return w->Service<KeyboardInput>();
}

const KeyboardInput::State& KeyboardInput::At(Key key) const {
    static const State none;
    const int i = static_cast<int>(key);
    return i >= 0 && i < KeyCount ? keys[i] : none;
}

void KeyboardInput::KeyDown(Key key) {
    if (static_cast<int>(key) < 0 || static_cast<int>(key) >= KeyCount) return;
    queued.push_back({key, true});
}

void KeyboardInput::KeyUp(Key key) {
    if (static_cast<int>(key) < 0 || static_cast<int>(key) >= KeyCount) return;
    queued.push_back({key, false});
}

void KeyboardInput::Update() {
    for (State& s : keys) {
        s.pressed = false;
        s.released = false;
    }
    for (Key key : releaseNextFrame) {
        State& s = keys[static_cast<int>(key)];
        if (s.held && !s.downFed) {
            s.held = false;
            s.released = true;
        }
    }
    releaseNextFrame.clear();

    // Handlers may feed more; that waits for the next frame.
    applying.swap(queued);
    for (const Event& e : applying) {
        State& s = keys[static_cast<int>(e.key)];
        if (e.down) {
            if (s.downFed) continue; // the window's auto-repeat
            s.downFed = true;
            if (!s.held) {
                s.held = true;
                s.pressed = true;
            }
        } else if (s.downFed) {
            s.downFed = false;
            if (s.pressed)
                releaseNextFrame.push_back(e.key); // let this frame see the press
            else {
                s.held = false;
                s.released = true;
            }
        }
    }
    applying.clear();
}

} // namespace engine
