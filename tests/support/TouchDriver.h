#pragma once
// TouchDriver: puts fingers down, moves and lifts them in a TestWorld. What it feeds takes effect in
// the next frame's Input phase, as the app's input does; Drag and Tap step the frames themselves.
#include "engine/input/TouchInput.h"
#include "tests/support/TestWorld.h"

#include <glm/vec2.hpp>

namespace engine::test {

class TouchDriver {
public:
    explicit TouchDriver(TestWorld& world);

    [[nodiscard]] TouchInput& Input() { return input; }

    void Down(glm::vec2 screenPosition, int finger = 0) { input.FingerDown(finger, screenPosition); }
    void Move(glm::vec2 screenPosition, int finger = 0) { input.FingerMove(finger, screenPosition); }
    void Up(int finger = 0) { input.FingerUp(finger); }

    /// Down at `from` (one frame), then `frames` frames of even moves to `to`, then up (one frame).
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 10, int finger = 0);
    /// Down for one frame, then up for one frame.
    void Tap(glm::vec2 screenPosition, int finger = 0);

private:
    TestWorld& world;
    TouchInput& input;
};

} // namespace engine::test
