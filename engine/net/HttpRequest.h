#pragma once
// What one HTTP POST carries out and brings back.
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string body;
    /// In sending order; a header may appear more than once.
    std::vector<std::pair<std::string, std::string>> headers;
    /// The whole exchange, connecting included, must end within this; a dead server cannot hold it.
    double timeoutSeconds = 30.0;
};

struct HttpResult {
    /// An answer came back (of any status); false: no answer (no connection, timeout, TLS refused).
    bool answered = false;
    /// The HTTP status of the answer; 0 without one.
    long status = 0;
    std::string body;
    /// Why there was no answer, or why the answer is not a success; empty on success.
    std::string error;
    /// No answer because the time ran out.
    bool timedOut = false;

    /// Answered with a 2xx status.
    [[nodiscard]] bool Succeeded() const { return answered && status >= 200 && status < 300; }
};

} // namespace engine
