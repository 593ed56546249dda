/*
 * Passes finger and key events on to the world's input services, and clicks interface buttons by
 * object name without going through a finger at all.
 */
#include "app/InputBridge.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

#include <vector>

namespace app {

void FeedFingerDown(engine::World& world, int finger, float x, float y) {
    world.Service<engine::TouchInput>().FingerDown(finger, {x, y});
}

void FeedFingerMove(engine::World& world, int finger, float x, float y) {
    world.Service<engine::TouchInput>().FingerMove(finger, {x, y});
}

void FeedFingerUp(engine::World& world, int finger, float x, float y) {
    engine::TouchInput& input = world.Service<engine::TouchInput>();
    // Lift where the platform says the finger was last, so a lift without a move still lands there.
    input.FingerMove(finger, {x, y});
    // Has to follow the move, which still needs the finger down.
    input.FingerUp(finger);
}

void FeedKeyDown(engine::World& world, engine::Key key) {
    world.Service<engine::KeyboardInput>().KeyDown(key);
}

void FeedKeyUp(engine::World& world, engine::Key key) {
    world.Service<engine::KeyboardInput>().KeyUp(key);
}

void FeedKeyPress(engine::World& world, engine::Key key) {
    engine::KeyboardInput& keyboard = world.Service<engine::KeyboardInput>();
    keyboard.KeyDown(key);
    keyboard.KeyUp(key);
}

// Several active objects may share the name. A button that refuses the click does not end the
// search: with two called "Play", the first refusing, the second is still tried. The error text is
// written only on failure, and found picks which of the two reasons it gives.
bool ClickButton(engine::World& world, std::string_view name, std::string& error) {
    std::vector<engine::Button*> buttons;
    world.FindObjectsOfType<engine::Button>(buttons);
    bool found = false;
    for (engine::Button* button : buttons) {
        if (button->GetGameObject().GetName() != name) continue;
        found = true;
        if (button->Click()) return true;
    }
    error = found ? "the button \"" + std::string(name) + "\" is not interactable now"
                  : "no active object named \"" + std::string(name) + "\" has a Button";
    return false;
}

} // namespace app
