#include "engine/content/JsonParse.h"

#include "engine/content/ContentLibrary.h"

#include <nlohmann/json.hpp>

namespace engine::content {

bool ParseJson(ContentLibrary& library, std::string_view text, const std::string& file, nlohmann::json& out) {
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // Line and column say more to a designer than a byte offset.
        size_t line = 1, column = 1;
        const size_t end = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        if (const size_t at = what.find("syntax error"); at != std::string::npos) what = what.substr(at);
        library.Report({Severity::Error, file, "",
                        "not valid JSON at line " + std::to_string(line) + ", column " +
                            std::to_string(column) + ": " + what + "; the file is skipped"});
        return false;
    }
}

std::string EscapeKey(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

} // namespace engine::content
