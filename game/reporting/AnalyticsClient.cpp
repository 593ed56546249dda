/*
 * Turns game events into JSON text, stores them in the queue and posts them in batches from a
 * frame hook. Enqueue only stores; Pump, run by the world each Update, builds and signs a batch
 * when none is on its way and the back-off is over. OnAnswer then removes the batch or sets the
 * time of the next try. The queue stays the one record of what is undelivered: rows are deleted
 * only after an answer, so a cancelled request loses nothing. Configure comes before Initialise,
 * which logs the endpoint and queue in use.
 */
#include "game/reporting/AnalyticsClient.h"

#include "engine/core/RunOptions.h"
#include "engine/log/Log.h"
#include "engine/net/Post.h"
#include "game/reporting/BatchSignature.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

namespace game {

namespace {

// Wall-clock time since the Unix epoch, taken when the event happens, so an event sent days later
// still carries its own time.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// The server refuses this batch for good: retrying the same bytes cannot help.
bool RefusedForGood(long status) {
    // For example 400 and 404 give true, while 408, 429 and 503 give false and the batch is kept.
    return status >= 400 && status < 500 && status != 408 && status != 429;
}

const char* StatusName(AnalyticsClient::ProgressionStatus status) {
    switch (status) {
    case AnalyticsClient::ProgressionStatus::Start:
        return "Start";
    case AnalyticsClient::ProgressionStatus::Complete:
        return "Complete";
    case AnalyticsClient::ProgressionStatus::Fail:
        return "Fail";
    }
    return "Start";
}

// Returns one JSON object as text. Pump relies on that form: it cuts off the opening brace to put
// the id in front.
std::string LevelEvent(const char* name, int level) {
    return nlohmann::json{{"service", "publisher"}, {"event", name}, {"level", level}, {"time", NowMs()}}.dump();
}

} // namespace

AnalyticsClient::AnalyticsClient(engine::World& world) : world(world) {
    // An empty path opens an in-memory queue, so events can be pushed before Configure.
    queue.Open({});
    hook = world.AddFrameHook(engine::FramePhase::Update, 0, [this] { Pump(); });
    published = engine::StateRegistry::Publish("Analytics", [this](engine::StateWriter& w) {
        w.Int("queued", Queued());
        w.Int("sent", sent);
        w.Int("failed", failed);
    });
}

AnalyticsClient::~AnalyticsClient() {
    // The hook's lambda holds this pointer, so it must be gone before the client is.
    world.RemoveFrameHook(hook);
    // A batch on its way stays in the queue: it goes again next run.
    if (post) post->Cancel();
}

void AnalyticsClient::Configure(AnalyticsSettings value, const std::string& dataDir) {
    // The request under way is given up before the queue is replaced: batchLastId names rows of
    // the old queue, and a late answer would delete rows of the new one.
    if (post) post->Cancel();
    post.reset();
    settings = std::move(value);
    std::string path;
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        path = (std::filesystem::path(dataDir) / AnalyticsQueue::FileName).string();
    }
    // Opening closes the previous queue, and an in-memory one takes its events with it, so call
    // Configure before the first event.
    queue.Open(path);
    // A file may hold events of an earlier run; counting them lets Pump send them without waiting
    // for a new event.
    queuedHint = queue.Count();
    nextAttempt = 0.0;
    failuresInARow = 0;
}

// Only logs and sets the flag. Sending does not depend on it: Pump looks at the endpoint alone.
void AnalyticsClient::Initialise() {
    if (initialised) return;
    initialised = true;
    const std::string where = queue.Location().empty() ? "in memory" : "in " + queue.Location();
    if (settings.endpoint.empty())
        engine::Log::Info("analytics: no endpoint set (--analytics-endpoint, " + std::string(AnalyticsSettings::FileName) +
                          " or " + AnalyticsSettings::EndpointVariable + "); events stay queued " + where);
    else
        engine::Log::Info("analytics: sending to " + settings.endpoint + ", queue " + where);
}

void AnalyticsClient::LevelStarted(int level) {
    Enqueue(LevelEvent("LevelStarted", level));
}

void AnalyticsClient::LevelCompleted(int level) {
    Enqueue(LevelEvent("LevelCompleted", level));
}

void AnalyticsClient::LevelFailed(int level) {
    Enqueue(LevelEvent("LevelFailed", level));
}

void AnalyticsClient::Progression(ProgressionStatus status, std::string_view name) {
    Enqueue(nlohmann::json{{"service", "game-analytics"},
                           {"event", "Progression"},
                           {"status", StatusName(status)},
                           {"progression", std::string(name)},
                           {"time", NowMs()}}
                .dump());
}

void AnalyticsClient::Enqueue(const std::string& event) {
    if (const auto* options = world.FindService<engine::RunOptions>(); options && options->traceEvents) {
        std::fprintf(stdout, "ANALYTICS %s\n", event.c_str());
        std::fflush(stdout);
    }
    // Push gives 0 when the event was not stored, and such an event must not count as waiting.
    if (queue.Push(event) != 0) ++queuedHint;
}

void AnalyticsClient::Pump() {
    // The post answered earlier is destroyed here, once its broadcast has returned.
    retired.reset();
    if (post || queuedHint <= 0 || settings.endpoint.empty()) return;
    const double now = world.Clock().unscaledTime;
    // Unscaled time keeps the back-off running when game time is slowed or paused.
    if (now < nextAttempt) return;
    queue.Peek(BatchSize, batch);
    // Holds at most BatchSize here; OnAnswer puts the full count back once the batch is removed.
    // After a failed try it stays above zero, so Pump comes back.
    queuedHint = static_cast<int64_t>(batch.size());
    if (batch.empty()) return;

    // The events are stored as JSON objects: each gains its lasting name in front.
    std::string events;
    for (const auto& e : batch) {
        if (!events.empty()) events += ',';
        const std::string id = queue.InstallId() + "-" + std::to_string(e.id);
        // A body of two characters is "{}", which has no field to put a comma before. With install
        // "ab" and row 7, {"level":3} becomes {"id":"ab-7","level":3} and {} becomes
        // {"id":"ab-7"}.
        const bool empty = e.body.size() <= 2;
        events += "{\"id\":\"" + id + "\"" + (empty ? "}" : "," + e.body.substr(1));
    }
    const std::string head = nlohmann::json{{"install", queue.InstallId()}}.dump();
    // The head's closing brace is cut off so the events array can join the same object:
    // {"install":"ab"} becomes {"install":"ab","events":[...]}.
    std::string full = head.substr(0, head.size() - 1) + ",\"events\":[" + events + "]}";

    std::map<std::string, std::string> headers{{"Content-Type", "application/json"}};
    if (!settings.gameKey.empty()) headers["X-Game-Key"] = settings.gameKey;
    if (!settings.secretKey.empty()) {
        // The signature covers the exact bytes sent, so it is made after the last change to full
        // and before full is moved into the post.
        headers[SignatureHeader] = "sha256=" + BatchSignature(settings.secretKey, full);
    } else if (!warnedUnsigned) {
        warnedUnsigned = true;
        engine::Log::Warning("analytics: no secret key set (" + std::string(AnalyticsSettings::FileName) + " or " +
                             AnalyticsSettings::SecretKeyVariable + "); batches go unsigned");
    }

    // Kept because new events may be pushed while the batch is on its way; the answer must apply
    // to these rows only.
    batchLastId = batch.back().id;
    batchCount = batch.size();
    post = std::make_unique<engine::Post>(settings.endpoint, std::move(full), std::move(headers));
    post->SetTimeout(timeoutSeconds);
    // Subscribed before Process, so the handlers are in place when the request starts. Both read
    // the status while post is still set, since OnAnswer moves it away.
    postSubscription = post->Subscribe([this](const std::string&) { OnAnswer({}, post->StatusCode(), true); },
                                       [this](const engine::StreamError& e) {
                                           OnAnswer(e.message, post->StatusCode(), false);
                                       });
    post->Process(world);
}

void AnalyticsClient::OnAnswer(const std::string& error, long status, bool ok) {
    // This runs inside the post's own broadcast: it is destroyed later, by the next Pump.
    retired = std::move(post);
    const double now = world.Clock().unscaledTime;
    if (ok) {
        queue.RemoveThrough(batchLastId);
        sent += static_cast<int64_t>(batchCount);
        queuedHint = queue.Count();
        failuresInARow = 0;
        nextAttempt = now;
        return;
    }
    ++failed;
    if (RefusedForGood(status)) {
        engine::Log::Error("analytics: " + settings.endpoint + " refused a batch of " + std::to_string(batchCount) +
                           " events for good (HTTP " + std::to_string(status) + "); they are dropped");
        queue.RemoveThrough(batchLastId);
        queuedHint = queue.Count();
        nextAttempt = now;
        return;
    }
    // With the default of 2 s the waits are 2, 4, 8 and so on to 256, then 300 from the ninth
    // failure in a row. The exponent stops at 20 to keep the power bounded.
    const double delay = std::min(MaxRetryDelay, retryDelay * std::pow(2.0, std::min(failuresInARow, 20)));
    ++failuresInARow;
    nextAttempt = now + delay;
    engine::Log::Warning("analytics: a batch of " + std::to_string(batchCount) + " events was not delivered (" +
                         error + "); trying again in " + std::to_string(static_cast<int>(std::ceil(delay))) + " s");
}

} // namespace game
