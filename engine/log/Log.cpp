#include "engine/log/Log.h"

#include "engine/core/Object.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

struct LogCaptureAccess {
    static void Add(LogCapture& c, LogLevel level, std::string_view text) {
        c.lines.push_back({level, std::string(text)});
    }
};

namespace {

struct LogState {
    bool enabled = true;
    LogLevel level = LogLevel::Info;
    std::vector<LogCapture*> captures;
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        logger = spdlog::stderr_color_mt("game");
        logger->set_pattern("%^[%l]%$ %v");
        logger->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view message, const Object* context) {
    LogState& s = State();
    if (!s.enabled || level < s.level) return;
    std::string text(message);
    if (context) {
        text += " (";
        text += context->GetName();
        text += ")";
    }
    for (LogCapture* c : s.captures)
        LogCaptureAccess::Add(*c, level, text);
    switch (level) {
    case LogLevel::Debug:
        s.logger->debug(text);
        break;
    case LogLevel::Info:
        s.logger->info(text);
        break;
    case LogLevel::Warning:
        s.logger->warn(text);
        break;
    case LogLevel::Error:
        s.logger->error(text);
        break;
    case LogLevel::Off:
        break;
    }
}

} // namespace

namespace Log {

void Debug(std::string_view m, const Object* c) {
    Write(LogLevel::Debug, m, c);
}
void Info(std::string_view m, const Object* c) {
    Write(LogLevel::Info, m, c);
}
void Warning(std::string_view m, const Object* c) {
    Write(LogLevel::Warning, m, c);
}
void Error(std::string_view m, const Object* c) {
    Write(LogLevel::Error, m, c);
}

void SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool IsEnabled() {
    return State().enabled;
}
void SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel GetLevel() {
    return State().level;
}

bool WouldLog(LogLevel level) {
    const LogState& s = State();
    return s.enabled && level >= s.level;
}

bool ParseLevel(std::string_view t, LogLevel& out) {
    if (t == "debug")
        out = LogLevel::Debug;
    else if (t == "info")
        out = LogLevel::Info;
    else if (t == "warning" || t == "warn")
        out = LogLevel::Warning;
    else if (t == "error")
        out = LogLevel::Error;
    else if (t == "off")
        out = LogLevel::Off;
    else
        return false;
    return true;
}

} // namespace Log

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& v = State().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

int LogCapture::Count(LogLevel level, std::string_view containing) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(containing) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

} // namespace engine
