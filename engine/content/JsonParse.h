#pragma once
// Parses content text. Bad JSON, a number no double can hold and nesting deeper than the limit are
// all reported with a JSON pointer, a line and a column, never thrown. The parse itself keeps its
// own stack, so no text, however deep, recurses. Used by engine/content and engine/anim.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::content {

class ContentLibrary;

/// How deep arrays and objects may nest in one content file. Real content stays near a dozen.
inline constexpr size_t MaxJsonDepth = 256;

/// Why a text is not usable JSON: where (a JSON pointer, "" for the whole file) and what.
struct JsonParseFailure {
    std::string pointer;
    std::string message; ///< ends with the line and column
};

/// False, with `failure` filled, when the text is not usable JSON.
bool ParseJsonText(std::string_view text, nlohmann::json& out, JsonParseFailure& failure);
bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, JsonParseFailure& failure);

/// False (reported as a problem of `file`, which is then skipped) when the text is not usable JSON.
bool ParseJson(ContentLibrary& library, std::string_view text, const std::string& file, nlohmann::json& out);

/// "/a~1b" pointer escaping of one key.
[[nodiscard]] std::string EscapeKey(std::string_view key);

} // namespace engine::content
