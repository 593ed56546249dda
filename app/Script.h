#pragma once
// Scripts: input and checks as text lines, one command a line, read whole before the first frame.
//
//   wait S                   run frames for S seconds of real time
//   frames N                 run N frames
//   down X Y                 finger 0 down at (X, Y), logical screen pixels (540x960, top left 0 0)
//   move X Y                 finger 0 moves to (X, Y)
//   up                       finger 0 lifts
//   drag X1 Y1 X2 Y2 S       down at 1, glide to 2 over S seconds, lift
//   click NAME               click the interface button on the active object of that name
//   raise NAME               raise the game event of that name on the bus, as it is: the run state
//                            does not change (the names are game::GameEvent's)
//   win                      end the run as won through the run state, as play does
//   lose                     end the run as lost through the run state
//   key NAME                 press and release the keyboard key (engine::Key's names: S, Space,
//                            Digit1); the next frame reads it as pressed
//   dump                     print the state dump line
//   screenshot FILE          write the current frame as a PNG
// Blank lines and lines starting with # are skipped.
#include "engine/input/Key.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class ScriptOp { Wait, Frames, Down, Move, Up, Drag, Click, Raise, Dump, Screenshot, Win, Lose, Key };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Dump;
    /// Line number in the file, from 1.
    int line = 0;
    /// Wait: seconds. Down/Move: x y. Drag: x1 y1 x2 y2 seconds.
    float args[5] = {};
    /// Frames: count.
    int frames = 0;
    /// Click, Raise and Key: the name as written. Screenshot: the file.
    std::string text;
    /// Key: the key.
    engine::Key key = engine::Key::A;
};

/// Parses one line. Returns false for a blank or comment line (nothing to run) and for a bad line; a
/// bad line fills error with "line N: ..." and what was expected.
bool ParseScriptLine(std::string_view line, int lineNumber, ScriptCommand& out, std::string& error);

/// Parses a whole script. On the first bad line returns false with error "<source>:<line>: ...".
bool ParseScript(std::string_view text, std::string_view source, std::vector<ScriptCommand>& out,
                 std::string& error);

/// Reads and parses a script file; a missing file is an error like a bad line.
bool LoadScript(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);

} // namespace app
