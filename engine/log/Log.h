#pragma once
// The game's log: Info, Warning and Error lines, an off switch, and a capture sink for tests.
// spdlog stays behind this header so that including it costs nothing.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Debug, Info, Warning, Error, Off };

namespace Log {

void Debug(std::string_view message, const Object* context = nullptr);
void Info(std::string_view message, const Object* context = nullptr);
void Warning(std::string_view message, const Object* context = nullptr);
void Error(std::string_view message, const Object* context = nullptr);

/// Turns every message off (or back on). Off wins over the level: nothing is written, nothing captured.
void SetEnabled(bool enabled);
[[nodiscard]] bool IsEnabled();

/// Lowest level written. Default Info.
void SetLevel(LogLevel level);
[[nodiscard]] LogLevel GetLevel();
/// Parses "debug", "info", "warning"/"warn", "error", "off". Returns false on anything else.
[[nodiscard]] bool ParseLevel(std::string_view text, LogLevel& out);

/// Whether a line of this level would be written now; lets callers skip building expensive text.
[[nodiscard]] bool WouldLog(LogLevel level);

} // namespace Log

/// One captured line.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// While alive, every line that is written is also kept here (tests read them).
/// Captures nest: each live capture sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines; }
    /// Number of lines of this level containing the text.
    [[nodiscard]] int Count(LogLevel level, std::string_view containing = {}) const;
    [[nodiscard]] bool Contains(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    friend struct LogCaptureAccess;
    std::vector<LogLine> lines;
};

} // namespace engine
