#pragma once
// What a running script acts on: the app (or a test double).
#include "engine/input/Key.h"

#include <string>
#include <string_view>

namespace app {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    /// Finger 0, in logical screen pixels (540x960, top left 0 0).
    virtual void FingerDown(float x, float y) = 0;
    virtual void FingerMove(float x, float y) = 0;
    virtual void FingerUp() = 0;
    /// Clicks the button of the active object named `name`; false (error says why) when none.
    virtual bool Click(std::string_view name, std::string& error) = 0;
    /// Raises the game event `name` on the bus as it is; false (error says why) when the game knows no
    /// such event.
    virtual bool Raise(std::string_view name, std::string& error) = 0;
    /// Ends the run through the run state, won or lost, as play does (a run already over stays as it
    /// ended); false (error says why) when the game has no run state.
    virtual bool EndRun(bool won, std::string& error) = 0;
    /// Presses and releases the key before the next frame, which reads it as pressed.
    virtual void KeyPress(engine::Key key) = 0;
    /// Prints the state dump line; false (error says why) when it could not be written.
    virtual bool Dump(std::string& error) = 0;
    /// Writes the current frame as a PNG; false (error says why) when it can't.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
};

} // namespace app
