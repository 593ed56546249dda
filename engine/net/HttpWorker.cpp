#include "engine/net/HttpWorker.h"

#include "engine/flow/FlowSystem.h"
#include "engine/flow/MainThreadQueue.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace engine {

namespace {

/// An answer larger than this is cut: nothing the game asks for comes close.
constexpr size_t MaxBodyBytes = 1u << 20;

void InitCurlOnce() {
    // curl's global set-up is not thread-safe: it runs once, on the main thread, before any worker.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    std::string* body;
    const std::atomic<bool>* cancelled;
    const std::atomic<bool>* stopping;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const size_t room = MaxBodyBytes - std::min(MaxBodyBytes, t->body->size());
    t->body->append(data, std::min(bytes, room));
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* t = static_cast<Transfer*>(user);
    return (t->cancelled->load() || t->stopping->load()) ? 1 : 0;
}

} // namespace

HttpWorker::HttpWorker(World& world) : mainThread(FlowSystem::Of(world).MainThread()) {
    InitCurlOnce();
    thread = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        jobs.clear();
        if (multi) curl_multi_wakeup(static_cast<CURLM*>(multi));
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

HttpWorker::Ticket HttpWorker::Send(HttpRequest request, Done done) {
    auto flag = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard lock(mutex);
        jobs.push_back({std::move(request), std::move(done), flag});
    }
    wake.notify_one();
    return Ticket(flag);
}

size_t HttpWorker::Pending() const {
    std::lock_guard lock(mutex);
    return jobs.size() + busy;
}

void HttpWorker::Run() {
    {
        std::lock_guard lock(mutex);
        curl = curl_easy_init();
        multi = curl_multi_init();
    }
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) break;
            job = std::move(jobs.front());
            jobs.pop_front();
            ++busy;
        }
        HttpResult result;
        if (!job.cancelled->load()) result = Perform(job);
        // The callback belongs to the main thread; the queue outlives this worker, and a request
        // cancelled meanwhile (its owner gone) is dropped there, on the main thread, without a race.
        mainThread->Post([done = std::move(job.done), cancelled = job.cancelled,
                          result = std::move(result)]() {
            if (!cancelled->load() && done) done(result);
        });
        std::lock_guard lock(mutex);
        --busy;
    }
    std::lock_guard lock(mutex);
    if (multi) curl_multi_cleanup(static_cast<CURLM*>(multi));
    if (curl) curl_easy_cleanup(static_cast<CURL*>(curl));
    multi = nullptr;
    curl = nullptr;
}

HttpResult HttpWorker::Perform(const Job& job) {
    HttpResult result;
    auto* handle = static_cast<CURL*>(curl);
    if (!handle) {
        result.error = "the HTTP client could not start";
        return result;
    }
    curl_easy_reset(handle);
    const HttpRequest& r = job.request;
    Transfer transfer{&result.body, job.cancelled.get(), &stopping};
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : r.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    // No "Expect: 100-continue" round trip: bodies are small.
    headers = curl_slist_append(headers, "Expect:");

    const double seconds = std::isfinite(r.timeoutSeconds) && r.timeoutSeconds > 0 ? r.timeoutSeconds : 30.0;
    const long timeoutMs = std::max(1L, static_cast<long>(std::ceil(seconds * 1000.0)));
    curl_easy_setopt(handle, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, r.body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L); // timeouts without signals: this is a thread
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);

    // Through the multi interface, so a cancel or a quit reaches a request that waits on a silent
    // server at once (woken by Stop) or within one poll, not at curl's next progress call.
    auto* multi = static_cast<CURLM*>(this->multi);
    CURLcode code = CURLE_FAILED_INIT;
    if (multi && curl_multi_add_handle(multi, handle) == CURLM_OK) {
        int running = 1;
        bool aborted = false;
        while (running > 0) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) break;
            if (running == 0) break;
            if (job.cancelled->load() || stopping.load()) {
                aborted = true;
                break;
            }
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == handle) code = message->data.result;
        if (aborted) code = CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi, handle);
    }
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        result.error = result.timedOut ? "no answer within " + std::to_string(timeoutMs) + " ms"
                                       : std::string(curl_easy_strerror(code));
        result.body.clear();
        return result;
    }
    result.answered = true;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    if (!result.Succeeded()) result.error = "HTTP status " + std::to_string(result.status);
    return result;
}

} // namespace engine
