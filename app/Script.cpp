/*
 * Turns script text into checked ScriptCommand values, so a wrong word is reported before anything
 * runs. LoadScript reads the file and hands the text to ParseScript, which cuts it into lines and
 * gives each to ParseScriptLine. That looks the first word up in the Syntaxes table, whose row
 * decides how the rest is read: as one text argument, a frame count or a fixed number of floats.
 * Problems travel upward as text, and an empty string means there is none.
 */
#include "app/Script.h"

#include "game/core/GameEvent.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace app {

namespace {

// Carriage returns count as blanks here, so files with Windows line ends parse the same.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

/// Splits on blanks; the views point into `line`.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

/// Why a word is not a usable number; empty when it is one.
std::string FloatProblem(std::string_view word, float& out) {
    const char* end = word.data() + word.size();
    // from_chars stops at the first character that doesn't fit, so ptr must reach the end: "1.5s"
    // stops at the "s" and is refused.
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    const auto quoted = [word] { return "\"" + std::string(word) + "\""; };
    // "1e99" is a well-formed number that doesn't fit, so it gets its own message; "1e99x" doesn't
    // end there and is reported as not a number.
    if (ec == std::errc::result_out_of_range && ptr == end)
        return quoted() + " is out of range (a float: about 1.2e-38 to 3.4e38 in size, or 0)";
    // from_chars accepts "nan" and "inf" as floats, hence this check and the next.
    if (ec != std::errc() || ptr != end || std::isnan(out)) return quoted() + " is not a number";
    if (!std::isfinite(out)) return quoted() + " is not a finite number";
    return {};
}

// "2.5" fails because parsing stops at the dot, and "-5" parses whole but fails the sign test.
std::string CountProblem(std::string_view word, int& out) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    const auto quoted = [word] { return "\"" + std::string(word) + "\""; };
    if (ec == std::errc::result_out_of_range && ptr == end)
        return quoted() + " is out of range (0 to " + std::to_string(std::numeric_limits<int>::max()) + ")";
    if (ec != std::errc() || ptr != end || out < 0)
        return "frame count " + quoted() + " is not a whole number >= 0";
    return {};
}

struct Syntax {
    const char* name;
    ScriptOp op;
    int numbers;      // numeric arguments
    bool takesText;   // the rest of the line is one text argument
    const char* form; // for messages
};

// This table drives the lookup, the usage texts and the list of expected commands, so a new
// command needs a row here. The number of numeric arguments can't exceed the five slots of
// ScriptCommand::args.
constexpr Syntax Syntaxes[] = {
    {"wait", ScriptOp::Wait, 1, false, "wait SECONDS"},
    {"frames", ScriptOp::Frames, 1, false, "frames COUNT"},
    {"down", ScriptOp::Down, 2, false, "down X Y"},
    {"move", ScriptOp::Move, 2, false, "move X Y"},
    {"up", ScriptOp::Up, 0, false, "up"},
    {"drag", ScriptOp::Drag, 5, false, "drag X1 Y1 X2 Y2 SECONDS"},
    {"click", ScriptOp::Click, 0, true, "click NAME"},
    {"raise", ScriptOp::Raise, 0, true, "raise NAME"},
    {"win", ScriptOp::Win, 0, false, "win"},
    {"lose", ScriptOp::Lose, 0, false, "lose"},
    {"key", ScriptOp::Key, 0, true, "key NAME"},
    {"dump", ScriptOp::Dump, 0, false, "dump"},
    {"screenshot", ScriptOp::Screenshot, 0, true, "screenshot FILE"},
};

/// "a, b or c" of every command.
std::string CommandNames() {
    std::string names;
    constexpr size_t count = std::size(Syntaxes);
    for (size_t i = 0; i < count; ++i)
        names += std::string(i == 0 ? "" : i + 1 == count ? " or " : ", ") + Syntaxes[i].name;
    return names;
}

std::string EventNames() {
    std::string names;
    for (int i = 0; i < game::GameEventCount; ++i)
        names += std::string(i == 0 ? "" : ", ") +
                 std::string(game::GameEventName(static_cast<game::GameEvent>(i)));
    return names;
}

std::string KeyNames() {
    std::string names;
    for (int i = 0; i < engine::KeyCount; ++i)
        names += std::string(i == 0 ? "" : ", ") + std::string(engine::KeyName(static_cast<engine::Key>(i)));
    return names;
}

/// Checks the name of a raise or key line, which names one of a closed list; empty when it is fine.
std::string NameProblem(ScriptCommand& out) {
    // For raise only the spelling is checked: the parsed event is dropped and the text kept. For
    // key the parsed value is stored in out.key. Other commands pass unchecked.
    if (out.op == ScriptOp::Raise) {
        game::GameEvent event{};
        if (!game::ParseGameEvent(out.text, event))
            return "unknown game event \"" + out.text + "\" (expected one of " + EventNames() + ")";
    } else if (out.op == ScriptOp::Key) {
        if (!engine::ParseKey(out.text, out.key))
            return "unknown key \"" + out.text + "\" (expected one of " + KeyNames() +
                   "; letters in either case)";
    }
    return {};
}

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

} // namespace

// False has two meanings, told apart by error: empty for a line with nothing to run, filled for a
// bad one. That is why error is cleared first.
bool ParseScriptLine(std::string_view rawLine, int lineNumber, ScriptCommand& out, std::string& error) {
    error.clear();
    const std::string_view line = Trim(rawLine);
    // Past this test the line starts with a non-blank character, so words[0] exists. A # further
    // along is not a comment but part of the arguments.
    if (line.empty() || line.front() == '#') return false;
    const std::vector<std::string_view> words = Words(line);
    const Syntax* syntax = nullptr;
    for (const Syntax& s : Syntaxes)
        if (words[0] == s.name) syntax = &s;
    if (!syntax) {
        error = At(lineNumber) + "unknown command \"" + std::string(words[0]) + "\" (expected " +
                CommandNames() + ")";
        return false;
    }
    // Reset so that nothing from an earlier command remains in a reused out.
    out = ScriptCommand{};
    out.op = syntax->op;
    out.line = lineNumber;
    const std::string usage = std::string(" (usage: ") + syntax->form + ")";
    if (syntax->takesText) {
        // The name or file is the rest of the line, so object names with spaces still work.
        const std::string_view rest = Trim(line.substr(words[0].size()));
        if (rest.empty()) {
            error = At(lineNumber) + "\"" + syntax->name + "\" needs an argument" + usage;
            return false;
        }
        out.text = rest;
        if (const std::string why = NameProblem(out); !why.empty()) {
            error = At(lineNumber) + why;
            return false;
        }
        return true;
    }
    // Extra words are as wrong as missing ones: "drag 1 2 3 4" has four numbers where five are
    // needed.
    if (static_cast<int>(words.size()) - 1 != syntax->numbers) {
        error = At(lineNumber) + "\"" + syntax->name + "\" takes " + std::to_string(syntax->numbers) +
                " argument" + (syntax->numbers == 1 ? "" : "s") + ", got " +
                std::to_string(words.size() - 1) + usage;
        return false;
    }
    // The count goes into the int field, not args, so it is handled before the float loop.
    if (syntax->op == ScriptOp::Frames) {
        if (const std::string why = CountProblem(words[1], out.frames); !why.empty()) {
            error = At(lineNumber) + why + usage;
            return false;
        }
        return true;
    }
    for (int i = 0; i < syntax->numbers; ++i) {
        if (const std::string why = FloatProblem(words[i + 1], out.args[i]); !why.empty()) {
            error = At(lineNumber) + why + usage;
            return false;
        }
    }
    // In both commands the seconds are the last number: args[0] for wait, args[4] for drag.
    // Coordinates may be negative.
    const bool hasSeconds = syntax->op == ScriptOp::Wait || syntax->op == ScriptOp::Drag;
    if (hasSeconds && out.args[syntax->numbers - 1] < 0.0f) {
        error = At(lineNumber) + "seconds must be >= 0" + usage;
        return false;
    }
    return true;
}

bool ParseScript(std::string_view text, std::string_view source, std::vector<ScriptCommand>& out,
                 std::string& error) {
    out.clear();
    int lineNumber = 0;
    size_t start = 0;
    // The <= also takes in the piece after the last newline. For "a\nb" the starts are 0 and 2,
    // then 4 ends the loop; empty text counts as one blank line.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        ++lineNumber;
        ScriptCommand command;
        if (ParseScriptLine(text.substr(start, end - start), lineNumber, command, error)) {
            out.push_back(std::move(command));
        } else if (!error.empty()) {
            error = std::string(source) + ":" + std::to_string(lineNumber) + ": " +
                    error.substr(error.find(": ") + 2);
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool LoadScript(const std::string& path, std::vector<ScriptCommand>& out, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot open the script file";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return ParseScript(text.str(), path, out, error);
}

} // namespace app
