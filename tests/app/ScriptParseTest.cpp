// Script lines: what each command reads, and how a bad line is reported.
#include "app/Script.h"
#include "tests/app/ParamName.h"

#include <gtest/gtest.h>

using app::ScriptCommand;
using app::ScriptOp;

namespace {

// Feeds single lines to ParseScriptLine and whole texts to ParseScript. Rows of good lines compare
// the fields of the parsed command, while rows of bad lines look for fragments of the error
// message; one template names the rows of both tables. The tests after the tables cover what a row
// cannot show: line counting across skipped lines, key lookup, and stopping at the first error.
struct GoodLine {
    const char* text;
    ScriptOp op;
    std::vector<float> args;
    int frames;
    const char* name;
};

// gtest accepts only letters, digits and underscores in a case name and refuses duplicates, while
// the row texts hold spaces, signs and quotes. The text therefore goes through ParamName together
// with the index. A row type needs a text member to be used here.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return apptest::ParamName(info.param.text, info.index);
}

// gtest calls this to show a failing row. The quotes make outer spaces visible, as in "  frames 60
// ".
void PrintTo(const GoodLine& g, std::ostream* os) {
    *os << '"' << g.text << '"';
}

class ScriptGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ScriptGoodLine, ReadsCommandAndArguments) {
    const GoodLine& g = GetParam();
    ScriptCommand c;
    std::string error;
    ASSERT_TRUE(app::ParseScriptLine(g.text, 7, c, error)) << error;
    EXPECT_EQ(c.op, g.op);
    EXPECT_EQ(c.line, 7);
    // Only the arguments listed in the row are compared, so a row with {} says nothing about
    // c.args.
    for (size_t i = 0; i < g.args.size(); ++i)
        EXPECT_FLOAT_EQ(c.args[i], g.args[i]) << "argument " << i;
    // Checked for every row: commands other than frames must leave the count at 0, and those
    // without a name must leave the text empty.
    EXPECT_EQ(c.frames, g.frames);
    EXPECT_EQ(c.text, g.name);
}

// Some rows are about trimming. Outer spaces are dropped, but the space inside "Play Button"
// stays, since the rest of the line is one name. The "\r" of a Windows line end must not become
// part of the screenshot path.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptGoodLine,
    ::testing::Values(GoodLine{"wait 1.5", ScriptOp::Wait, {1.5f}, 0, ""},
                      GoodLine{"  frames 60  ", ScriptOp::Frames, {}, 60, ""},
                      GoodLine{"down 270 800", ScriptOp::Down, {270, 800}, 0, ""},
                      GoodLine{"move -10 960.5", ScriptOp::Move, {-10, 960.5f}, 0, ""},
                      GoodLine{"up", ScriptOp::Up, {}, 0, ""},
                      GoodLine{"drag 100 800 400 800 0.5", ScriptOp::Drag, {100, 800, 400, 800, 0.5f}, 0, ""},
                      GoodLine{"click Play Button", ScriptOp::Click, {}, 0, "Play Button"},
                      GoodLine{"raise GameWon", ScriptOp::Raise, {}, 0, "GameWon"},
                      GoodLine{"win", ScriptOp::Win, {}, 0, ""}, GoodLine{"lose", ScriptOp::Lose, {}, 0, ""},
                      GoodLine{"key s", ScriptOp::Key, {}, 0, "s"},
                      GoodLine{"dump", ScriptOp::Dump, {}, 0, ""},
                      GoodLine{"screenshot out/shot.png\r", ScriptOp::Screenshot, {}, 0, "out/shot.png"}),
    CaseName<GoodLine>);

struct BadLine {
    const char* text;
    const char* expected; // part of the message
};

void PrintTo(const BadLine& b, std::ostream* os) {
    *os << '"' << b.text << '"';
}

class ScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLine, NamesLineAndProblem) {
    ScriptCommand c;
    std::string error;
    EXPECT_FALSE(app::ParseScriptLine(GetParam().text, 12, c, error));
    EXPECT_NE(error.find("line 12"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// The number rows sit at different limits: 99999999999 is whole but exceeds the largest int, 1e39
// exceeds the largest float (about 3.4e38), and nan and inf are refused although common number
// parsers accept them.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptBadLine,
    ::testing::Values(BadLine{"jump 3", "unknown command \"jump\""}, BadLine{"wait", "takes 1 argument"},
                      BadLine{"wait soon", "\"soon\" is not a number"},
                      BadLine{"wait -1", "seconds must be >= 0"}, BadLine{"frames 2.5", "not a whole number"},
                      BadLine{"frames -3", "not a whole number"},
                      BadLine{"down 10", "takes 2 arguments, got 1"}, BadLine{"up now", "takes 0 arguments"},
                      BadLine{"drag 1 2 3 4", "usage: drag X1 Y1 X2 Y2 SECONDS"},
                      BadLine{"move nan 3", "not a number"}, BadLine{"click", "needs an argument"},
                      BadLine{"frames 99999999999", "\"99999999999\" is out of range (0 to 2147483647)"},
                      BadLine{"wait 1e39", "\"1e39\" is out of range"},
                      BadLine{"drag 1 2 3 4 inf", "\"inf\" is not a finite number"},
                      BadLine{"screenshot   ", "needs an argument"}, BadLine{"win now", "takes 0 arguments"},
                      BadLine{"raise GameWin",
                              "unknown game event \"GameWin\" (expected one of GameStart, GameWon,"},
                      BadLine{"raise gamewon", "unknown game event \"gamewon\""},
                      BadLine{"key Shift", "unknown key \"Shift\" (expected one of A, B,"},
                      BadLine{"key", "needs an argument"}),
    CaseName<BadLine>);

TEST(Script, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(
        app::ParseScript("# start\n\nframes 2\n   # indented comment\ndump", "s.txt", commands, error))
        << error;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].op, ScriptOp::Dump);
    EXPECT_EQ(commands[1].line, 5);
}

TEST(Script, KeyLinesNameTheKeyLettersInEitherCase) {
    ScriptCommand c;
    std::string error;
    // The same command object is reused, so each parse has to replace the key left by the one
    // before.
    for (const auto& [text, key] :
         {std::pair{"key s", engine::Key::S}, std::pair{"key S", engine::Key::S},
          std::pair{"key Digit1", engine::Key::Digit1}, std::pair{"key F4", engine::Key::F4}}) {
        ASSERT_TRUE(app::ParseScriptLine(text, 1, c, error)) << text << ": " << error;
        EXPECT_EQ(c.key, key) << text;
    }
    EXPECT_FALSE(app::ParseScriptLine("key space", 1, c, error)) << "longer names are written as they stand";
    EXPECT_NE(error.find("Space, Enter"), std::string::npos) << "the valid names are listed: " << error;
}

TEST(Script, FirstBadLineStopsWithFileAndLine) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(app::ParseScript("frames 1\ndump\nfly away\nbogus", "level.script", commands, error));
    EXPECT_EQ(error.rfind("level.script:3: unknown command \"fly\"", 0), 0u) << error;
}

} // namespace
