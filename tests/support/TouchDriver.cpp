/*
 * Scripts touch gestures by feeding finger events to the world's TouchInput service and stepping a
 * frame after each one, so no two events of a gesture share a frame.
 */
#include "tests/support/TouchDriver.h"

namespace engine::test {

TouchDriver::TouchDriver(TestWorld& w) : world(w), input(w.GetWorld().Service<TouchInput>()) {}

void TouchDriver::Drag(glm::vec2 from, glm::vec2 to, int frames, int finger) {
    Down(from, finger);
    world.Step();
    for (int i = 1; i <= frames; ++i) {
        // i starts at 1 because Down already sits at `from`: with 4 frames the moves fall at 1/4,
        // 1/2, 3/4 and the full way.
        Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)), finger);
        world.Step();
    }
    Up(finger);
    world.Step();
}

void TouchDriver::Tap(glm::vec2 p, int finger) {
    Down(p, finger);
    world.Step();
    Up(finger);
    world.Step();
}

} // namespace engine::test
