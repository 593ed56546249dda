/*
 * Sends one HTTP request at a time through a world's HttpWorker and turns its result into a stream
 * event. Process copies the public fields into a request and raises inFlight; Deliver, called back
 * with the result, lowers it and publishes either the body or an error text. The same object can
 * then be sent again.
 */
#include "engine/net/Post.h"

#include "engine/core/World.h"

#include <utility>

namespace engine {

Post::Post(std::string url, std::string postData, std::map<std::string, std::string> headers)
    : url(std::move(url)), postData(std::move(postData)), headers(std::move(headers)) {}

Post::Post(std::string url) : Post(std::move(url), "0", {}) {}

Post::~Post() {
    ticket.Cancel();
}

void Post::Process() {
    if (World* world = World::Current()) {
        Process(*world);
        return;
    }
    RaiseOnFail({ToString() + ": no world to send it from"});
}

void Post::Process(World& world) {
    if (inFlight) return;
    HttpRequest request;
    request.url = url;
    request.body = postData; // std::string holds the UTF-8 bytes as they are
    request.headers.assign(headers.begin(), headers.end());
    request.timeoutSeconds = timeoutSeconds;
    inFlight = true;
    // The ticket is cancelled before this object goes, so the callback never sees it dead.
    ticket = world.Service<HttpWorker>().Send(std::move(request), [this](const HttpResult& r) { Deliver(r); });
}

void Post::Cancel() {
    ticket.Cancel();
    inFlight = false;
    Dispose();
}

void Post::Deliver(const HttpResult& result) {
    // Lowered before subscribers are told, so a handler that calls Process() again is not turned
    // away.
    inFlight = false;
    // Also set ahead of the raise: a handler reads 404 after a 404 answer, 0 after none.
    statusCode = result.answered ? result.status : 0;
    if (result.Succeeded())
        RaiseOnNext(result.body);
    else
        RaiseOnFail({ToString() + ": " + result.error});
}

std::string Post::ToString() const {
    return "HttpRequest: Post - url: " + url;
}

} // namespace engine
