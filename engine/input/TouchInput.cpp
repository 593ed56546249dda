#include "engine/input/TouchInput.h"

#include <cassert>

namespace engine {

TouchInput::TouchInput(World& w) : world(w) {
    fingers.reserve(16);
    queued.reserve(64);
    applying.reserve(64);
    newlyDown.reserve(16);
    // Early in the Input phase, so the interface's own input handling sees this frame's fingers.
    hook = world.AddFrameHook(FramePhase::Input, -100, [this] { Update(world.Clock().unscaledDeltaTime); });
}

TouchInput::~TouchInput() {
    world.RemoveFrameHook(hook);
}

TouchInput& TouchInput::Get() {
    World* w = World::Current();
    assert(w && "TouchInput::Get needs a current world");
    return w->Service<TouchInput>();
}

void TouchInput::FingerDown(int index, glm::vec2 p) {
    queued.push_back({EventKind::Down, index, p});
}
void TouchInput::FingerMove(int index, glm::vec2 p) {
    queued.push_back({EventKind::Move, index, p});
}
void TouchInput::FingerUp(int index) {
    queued.push_back({EventKind::Up, index, {}});
}

const Finger* TouchInput::FindFinger(int index) const {
    for (const Finger& f : fingers)
        if (f.index == index) return &f;
    return nullptr;
}

Finger* TouchInput::Find(int index) {
    for (Finger& f : fingers)
        if (f.index == index && !f.up) return &f;
    return nullptr;
}

bool TouchInput::IsPointOverGui(glm::vec2 p) const {
    return overGui && overGui(p);
}

void TouchInput::Update(float realDelta) {
    std::erase_if(fingers, [](const Finger& f) { return f.up; });
    for (Finger& f : fingers) {
        f.lastScreenPosition = f.screenPosition;
        f.down = false;
        f.age += realDelta;
    }
    // Handlers may feed more; that waits for the next frame.
    applying.swap(queued);
    newlyDown.clear();
    for (const Event& e : applying) {
        Finger* f = Find(e.index);
        switch (e.kind) {
        case EventKind::Down:
            if (f) {
                f->screenPosition = e.position;
                break;
            }
            {
                Finger added;
                added.index = e.index;
                added.screenPosition = added.lastScreenPosition = added.startScreenPosition = e.position;
                added.startedOverGui = IsPointOverGui(e.position);
                added.down = true;
                fingers.push_back(added);
                newlyDown.push_back(e.index);
            }
            break;
        case EventKind::Move:
            if (f) f->screenPosition = e.position;
            break;
        case EventKind::Up:
            if (f) f->up = true;
            break;
        }
    }
    applying.clear();
    for (int index : newlyDown) {
        for (const Finger& f : fingers)
            if (f.index == index && f.down) {
                fingerDown.Emit(f);
                break;
            }
    }
}

glm::vec2 AverageScreenDelta(std::span<const Finger* const> list) {
    if (list.empty()) return glm::vec2(0.0f);
    glm::vec2 sum(0.0f);
    for (const Finger* f : list)
        sum += f->ScreenDelta();
    return sum / static_cast<float>(list.size());
}

} // namespace engine
