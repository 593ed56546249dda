#pragma once
// Parses content text, reporting bad JSON with its line and column. Private to engine/content.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace engine::content {

class ContentLibrary;

/// False (reported as a problem of `file`) when the text is not JSON.
bool ParseJson(ContentLibrary& library, std::string_view text, const std::string& file, nlohmann::json& out);

/// "/a~1b" pointer escaping of one key.
[[nodiscard]] std::string EscapeKey(std::string_view key);

} // namespace engine::content
