// The browser's HttpWorker: the same queue and contract, over emscripten_fetch (the page's
// XMLHttpRequest) instead of a thread with libcurl. The browser runs the request beside the page;
// its end arrives as a callback on the main thread, and the result is still handed over through the
// main-thread queue, so a Done runs in the Update hooks of a later frame as on the desktop. The
// browser verifies TLS itself and, for a page, only speaks http and https.
#include "engine/net/HttpWorker.h"

#include "engine/flow/FlowSystem.h"
#include "engine/flow/MainThreadQueue.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

/// An answer larger than this is cut: nothing the game asks for comes close.
constexpr size_t MaxBodyBytes = 1u << 20;

/// One request on the wire. It lives until the browser ends the request, even when the worker
/// has gone meanwhile: closing a fetch does not stop the browser's request, whose end would
/// otherwise reach freed memory.
struct InFlight {
    HttpWorker* worker = nullptr; // null once the worker has gone
    HttpWorker::Done done;
    std::shared_ptr<std::atomic<bool>> cancelled;
    std::shared_ptr<MainThreadQueue> mainThread;
    std::vector<std::string> headerText;
    std::vector<const char*> headerPointers;
    std::string body;
    double startedMs = 0.0;
    long timeoutMs = 0;
};

/// Set while emscripten_fetch runs: a request the browser refuses at once ends inside that call,
/// and its end must not start the next one from there (the queue is being walked).
bool startingFetch = false;

bool IsHttpUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

} // namespace

// The desktop's handles are unused here; `curl` holds the request on the wire (an InFlight).
HttpWorker::HttpWorker(World& world) : mainThread(FlowSystem::Of(world).MainThread()) {}

HttpWorker::~HttpWorker() {
    stopping = true;
    jobs.clear();
    if (auto* flight = static_cast<InFlight*>(curl)) flight->worker = nullptr;
    curl = nullptr;
}

HttpWorker::Ticket HttpWorker::Send(HttpRequest request, Done done) {
    auto flag = std::make_shared<std::atomic<bool>>(false);
    jobs.push_back({std::move(request), std::move(done), flag});
    if (!curl) Run();
    return Ticket(flag);
}

size_t HttpWorker::Pending() const {
    return jobs.size() + busy;
}

// Starts the next queued request, one at a time in the order asked.
void HttpWorker::Run() {
    while (!curl && !jobs.empty() && !stopping) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        if (job.cancelled->load()) continue; // its owner has gone: never sent
        ++busy;
        HttpResult refused = Perform(job);
        if (refused.error.empty()) continue; // sent: on the wire (curl set), or already ended
        --busy;
        mainThread->Post(
            [done = std::move(job.done), cancelled = job.cancelled, result = std::move(refused)]() {
                if (!cancelled->load() && done) done(result);
            });
    }
}

HttpResult HttpWorker::Perform(const Job& job) {
    HttpResult result;
    const HttpRequest& r = job.request;
    if (!IsHttpUrl(r.url)) {
        result.error = "only http and https URLs are sent (" + r.url + ")";
        return result;
    }
    auto* flight = new InFlight();
    flight->worker = this;
    flight->done = job.done;
    flight->cancelled = job.cancelled;
    flight->mainThread = mainThread;
    flight->body = r.body;
    flight->headerText.reserve(r.headers.size() * 2);
    for (const auto& [name, value] : r.headers) {
        flight->headerText.push_back(name);
        flight->headerText.push_back(value);
    }
    for (const std::string& text : flight->headerText)
        flight->headerPointers.push_back(text.c_str());
    flight->headerPointers.push_back(nullptr);
    const double seconds = std::isfinite(r.timeoutSeconds) && r.timeoutSeconds > 0 ? r.timeoutSeconds : 30.0;
    flight->timeoutMs = std::max(1L, static_cast<long>(std::ceil(seconds * 1000.0)));
    flight->startedMs = emscripten_get_now();

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "POST");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = flight->headerPointers.data();
    attr.requestData = flight->body.data();
    attr.requestDataSize = flight->body.size();
    attr.timeoutMSecs = static_cast<unsigned long>(flight->timeoutMs);
    attr.userData = flight;
    attr.onsuccess = attr.onerror = [](emscripten_fetch_t* fetch) {
        auto* flight = static_cast<InFlight*>(fetch->userData);
        HttpResult result;
        // Status 0 is no answer at all (refused, unreachable, blocked by the page's rules, or the
        // time limit); the browser says which only in its console, so time tells the limit apart.
        if (fetch->status == 0 || fetch->status == 0xffff) {
            result.timedOut =
                emscripten_get_now() - flight->startedMs >= static_cast<double>(flight->timeoutMs) * 0.98;
            result.error =
                result.timedOut
                    ? "no answer within " + std::to_string(flight->timeoutMs) + " ms"
                    : std::string("no answer (the browser refused or could not reach ") + fetch->url + ")";
        } else {
            result.answered = true;
            result.status = fetch->status;
            if (fetch->data && fetch->numBytes > 0)
                result.body.assign(fetch->data,
                                   static_cast<size_t>(std::min<uint64_t>(fetch->numBytes, MaxBodyBytes)));
            if (!result.Succeeded()) result.error = "HTTP status " + std::to_string(result.status);
        }
        emscripten_fetch_close(fetch);
        HttpWorker* worker = flight->worker;
        if (worker) {
            flight->mainThread->Post([done = std::move(flight->done), cancelled = flight->cancelled,
                                      result = std::move(result)]() {
                if (!cancelled->load() && done) done(result);
            });
            worker->curl = nullptr;
            --worker->busy;
        }
        delete flight;
        if (worker && !startingFetch) worker->Run();
    };
    curl = flight;
    startingFetch = true;
    emscripten_fetch(&attr, r.url.c_str());
    startingFetch = false;
    return result;
}

} // namespace engine
