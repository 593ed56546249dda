#pragma once
// A problem found in content: which file, where in it (a JSON pointer), and what to do about it.
#include <string>

namespace engine::content {

enum class Severity { Warning, Error };

/// One problem found while reading content. The object it concerns loads with defaults.
struct Problem {
    Severity severity = Severity::Error;
    std::string file; ///< shown as "content/levels/era0/level02.json", or the name given to a JSON string
    std::string
        pointer; ///< JSON pointer inside the file ("/children/14/components/0"), "" for the whole file
    std::string message; ///< what is wrong and what was expected

    /// "file: pointer: message", the form written to the log.
    [[nodiscard]] std::string ToString() const;
};

} // namespace engine::content
