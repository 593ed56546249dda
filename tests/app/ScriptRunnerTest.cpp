// A script against a recording host: how many frames each command spends and what the fingers do.
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

/// Writes what the script does, frame by frame: "F" for each frame, the rest as they happen.
struct RecordingHost final : app::ScriptHost {
    // Every entry ends in a space, so whole runs compare as one string and Frames can search for
    // "F ".
    std::ostringstream log;
    std::vector<std::string> knownButtons{"Play"};
    void FingerDown(float x, float y) override { log << "down(" << x << "," << y << ") "; }
    void FingerMove(float x, float y) override { log << "move(" << x << "," << y << ") "; }
    void FingerUp() override { log << "up "; }
    // Needs an exact name. On a miss it logs nothing and fills error, which comes out of the
    // runner with the script name and line in front.
    bool Click(std::string_view name, std::string& error) override {
        for (const auto& b : knownButtons)
            if (b == name) {
                log << "click(" << name << ") ";
                return true;
            }
        error = "no button " + std::string(name);
        return false;
    }
    // Plays a game without events: it fails for every name, including those the parser accepts.
    bool Raise(std::string_view name, std::string& error) override {
        error = "raise \"" + std::string(name) + "\": the game registered no events to raise";
        return false;
    }
    bool EndRun(bool won, std::string&) override {
        log << (won ? "win " : "lose ");
        return true;
    }
    void KeyPress(engine::Key key) override { log << "key(" << engine::KeyName(key) << ") "; }
    // Set before the run starts; a failing Dump leaves no entry in the log.
    bool dumpFails = false;
    bool Dump(std::string& error) override {
        if (dumpFails)
            error = "cannot write the dump to standard output";
        else
            log << "dump ";
        return !dumpFails;
    }
    bool Screenshot(const std::string&, std::string&) override { return true; }
};

/// Runs the script to its end at 1/60 s a frame; returns the log.
std::string RunScript(const std::string& text, std::string* error = nullptr, bool dumpFails = false) {
    // Bounds the loop, so a runner that never finishes gives a wrong log instead of a hanging
    // test.
    constexpr int maxFrames = 1000;
    std::vector<app::ScriptCommand> commands;
    std::string parseError;
    EXPECT_TRUE(app::ParseScript(text, "t", commands, parseError)) << parseError;
    RecordingHost host;
    host.dumpFails = dumpFails;
    app::ScriptRunner runner(std::move(commands), host);
    // This name is the "t" in messages such as "t:3: no button Missing".
    runner.SetSource("t");
    for (int i = 0; i < maxFrames; ++i) {
        // The runner acts before the frame is logged, and a finished script logs no further frame.
        // Commands behind the last wait therefore appear with no "F" after them. On failure the
        // caller's error is filled; on success it is left as it was.
        if (!runner.BeforeFrame(1.0 / 60.0)) {
            if (error) *error = runner.Error();
            break;
        }
        if (runner.Finished()) break;
        host.log << "F ";
    }
    return host.log.str();
}

int Frames(const std::string& log) {
    int n = 0;
    for (size_t at = log.find("F "); at != std::string::npos; at = log.find("F ", at + 1))
        ++n;
    return n;
}

TEST(ScriptRunner, WaitAndFramesSpendExactFrameCounts) {
    EXPECT_EQ(Frames(RunScript("wait 1")), 60);
    // At 60 frames a second, 0.05 s is 3 frames, which with the 3 explicit ones makes 6. Zero
    // lengths spend no frame at all.
    EXPECT_EQ(Frames(RunScript("frames 3\nwait 0.05")), 6);
    EXPECT_EQ(Frames(RunScript("wait 0\nframes 0\ndump")), 0);
}

TEST(ScriptRunner, InstantCommandsRunBetweenFrames) {
    EXPECT_EQ(RunScript("dump\nframes 2\ndown 10 20\nclick Play\nframes 1\nup\ndump"),
              "dump F F down(10,20) click(Play) F up dump ");
}

TEST(ScriptRunner, RunEndsAndKeysRunBetweenFrames) {
    EXPECT_EQ(RunScript("key s\nframes 1\nwin\nlose\nframes 1\nkey Space"),
              "key(S) F win lose F key(Space) ");
}

TEST(ScriptRunner, DragGlidesFromStartToEndThenLifts) {
    // 0.05 s is 3 frames, so the 30 units are covered in steps of 10. The finger goes down before
    // the first frame and lifts only after a frame has been spent at the end point.
    EXPECT_EQ(RunScript("drag 0 100 30 100 0.05\ndump"),
              "down(0,100) F move(10,100) F move(20,100) F move(30,100) F up dump ");
}

TEST(ScriptRunner, FailingCommandStopsWithItsLine) {
    std::string error;
    const std::string log = RunScript("frames 1\n\nclick Missing\ndump", &error);
    EXPECT_EQ(error, "t:3: no button Missing");
    EXPECT_EQ(log.find("dump"), std::string::npos) << "nothing after the failing line runs";

    RunScript("raise GameWon", &error);
    EXPECT_EQ(error, "t:1: raise \"GameWon\": the game registered no events to raise");

    // The log ends at the first frame: neither the dump nor any of the 5 frames behind it may show
    // up.
    EXPECT_EQ(RunScript("frames 1\ndump\nframes 5", &error, true), "F ") << "a failed dump stops the run";
    EXPECT_EQ(error, "t:2: cannot write the dump to standard output");
}

} // namespace
