#pragma once
// Readable names for table-driven cases: GoogleTest accepts only letters, digits and underscores, and
// the index of a case says nothing when one fails.
#include <cctype>
#include <string>
#include <string_view>

namespace apptest {

/// `text` as a test name: each run of other characters becomes one underscore; the index keeps two
/// cases that read alike apart.
[[nodiscard]] inline std::string ParamName(std::string_view text, size_t index) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return (name.empty() ? std::string("blank") : name) + "_" + std::to_string(index);
}

} // namespace apptest
