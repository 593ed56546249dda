#pragma once
// Post: an HTTP POST with a text body, as a NetworkOperation<std::string>. Process() hands it to the
// world's HttpWorker; the answer comes back on the main thread in a later frame. A 2xx answer's text
// is published with RaiseOnNext (the stream stays open); no answer, or an answer of another status,
// is published with RaiseOnFail, and StatusCode() then says which (0: no answer).
//
// Destroying or disposing the operation cancels what it still waits for.
#include "engine/net/HttpWorker.h"
#include "engine/net/NetworkOperation.h"

#include <map>
#include <string>

namespace engine {

class World;

class Post final : public NetworkOperation<std::string> {
public:
    /// What a request may take before it counts as failed, unless SetTimeout says otherwise.
    static constexpr double DefaultTimeoutSeconds = 30.0;

    Post(std::string url, std::string postData, std::map<std::string, std::string> headers);
    /// Body "0", no headers.
    explicit Post(std::string url);
    ~Post() override;

    /// Sends through the current world's HttpWorker; without a world it fails at once.
    void Process() override;
    /// Sends through this world's HttpWorker. A second call while one is on its way does nothing.
    void Process(World& world);
    /// Cancels what is on its way and drops every subscriber.
    void Cancel();

    void SetTimeout(double seconds) { timeoutSeconds = seconds; }
    /// An answer or a failure is still to come.
    [[nodiscard]] bool InFlight() const { return inFlight; }
    /// The last answer's HTTP status; 0 before one, or when the last request had no answer.
    [[nodiscard]] long StatusCode() const { return statusCode; }
    /// "HttpRequest: Post - url: <url>".
    [[nodiscard]] std::string ToString() const;

    std::string url;
    std::string postData;
    std::map<std::string, std::string> headers;

private:
    void Deliver(const HttpResult& result);

    double timeoutSeconds = DefaultTimeoutSeconds;
    HttpWorker::Ticket ticket;
    bool inFlight = false;
    long statusCode = 0;
};

} // namespace engine
