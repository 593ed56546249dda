#include "app/ScriptRunner.h"

#include <algorithm>

namespace app {

namespace {
// Waits end when less than this is left: 60 steps of 1/60 s must make one second, not 61 frames.
constexpr double TimeEpsilon = 1e-6;
} // namespace

bool ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) {
    error = source + ":" + std::to_string(command.line) + ": " + why;
    return false;
}

bool ScriptRunner::Begin(const ScriptCommand& c, bool& ok) {
    ok = true;
    std::string why;
    switch (c.op) {
    case ScriptOp::Wait:
        remaining = c.args[0];
        return true;
    case ScriptOp::Frames:
        framesLeft = c.frames;
        return true;
    case ScriptOp::Down:
        host->FingerDown(c.args[0], c.args[1]);
        return false;
    case ScriptOp::Move:
        host->FingerMove(c.args[0], c.args[1]);
        return false;
    case ScriptOp::Up:
        host->FingerUp();
        return false;
    case ScriptOp::Drag:
        host->FingerDown(c.args[0], c.args[1]);
        elapsed = 0.0;
        dragMoving = false;
        lifting = false;
        return true;
    case ScriptOp::Click:
        ok = host->Click(c.text, why);
        break;
    case ScriptOp::Raise:
        ok = host->Raise(c.text, why);
        break;
    case ScriptOp::Win:
    case ScriptOp::Lose:
        ok = host->EndRun(c.op == ScriptOp::Win, why);
        break;
    case ScriptOp::Key:
        host->KeyPress(c.key);
        return false;
    case ScriptOp::Dump:
        ok = host->Dump(why);
        break;
    case ScriptOp::Screenshot:
        ok = host->Screenshot(c.text, why);
        break;
    }
    if (!ok) Fail(c, why);
    return false;
}

bool ScriptRunner::Consume(double delta) {
    const ScriptCommand& c = commands[next - 1];
    switch (c.op) {
    case ScriptOp::Wait:
        if (remaining <= TimeEpsilon) return false;
        remaining -= delta;
        return true;
    case ScriptOp::Frames:
        if (framesLeft <= 0) return false;
        --framesLeft;
        return true;
    case ScriptOp::Drag: {
        if (lifting) {
            host->FingerUp();
            return false;
        }
        if (!dragMoving) {
            // The first frame runs with the finger just down at the start point.
            dragMoving = true;
            return true;
        }
        elapsed += delta;
        const double seconds = c.args[4];
        const double t = seconds > TimeEpsilon ? std::min(1.0, elapsed / seconds) : 1.0;
        const auto lerp = [t](float a, float b) { return static_cast<float>(a + (b - a) * t); };
        host->FingerMove(lerp(c.args[0], c.args[2]), lerp(c.args[1], c.args[3]));
        lifting = t >= 1.0 - TimeEpsilon;
        return true;
    }
    default:
        return false;
    }
}

bool ScriptRunner::BeforeFrame(double delta) {
    if (!error.empty()) return false;
    // The frame about to run belongs to the command that spends frames, if it still wants one;
    // otherwise the commands after it run until one wants this frame.
    if (busy && (busy = Consume(delta))) return true;
    while (next < commands.size()) {
        bool ok = true;
        const bool spends = Begin(commands[next++], ok);
        if (!ok) return false;
        if (spends && (busy = Consume(delta))) return true;
    }
    return true;
}

} // namespace app
