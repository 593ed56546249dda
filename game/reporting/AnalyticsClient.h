#pragma once
// AnalyticsClient: the game's analytics service client, one per world (world.Service<AnalyticsClient>()),
// so it outlives the scene reloads between levels. Every event is written to the durable queue when
// it happens (and printed as "ANALYTICS {json}" under --trace-events); the queue is sent oldest
// first, in batches of at most BatchSize events, as one JSON POST to the endpoint:
//   {"install": "<id>", "events": [{"id": "<install>-<n>", ...event}, ...]}
// with "X-Game-Key" and the body's HMAC in "X-Signature" (BatchSignature.h). One batch is on its
// way at a time. A 2xx answer removes the batch's events; no answer or a 5xx, 408 or 429 answer
// keeps them, and the batch is tried again after a back-off that doubles from RetryDelay up to
// MaxRetryDelay (real time); any other 4xx answer means the server will never take this batch: it
// is dropped and logged, so that it cannot block every later event. Without an endpoint, nothing is
// sent and the events wait.
//
// Dump: "Analytics": {"queued": events waiting in the queue, "sent": events the server took in this
// run, "failed": batches that failed in this run}.
#include "engine/core/StateRegistry.h"
#include "engine/core/World.h"
#include "engine/flow/Subscription.h"
#include "game/reporting/AnalyticsQueue.h"
#include "game/reporting/AnalyticsSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Post;
}

namespace game {

class AnalyticsClient final : public engine::WorldService {
public:
    static constexpr size_t BatchSize = 50;
    static constexpr double RetryDelay = 2.0;
    static constexpr double MaxRetryDelay = 300.0;

    /// A progression's status in the general game-analytics service.
    enum class ProgressionStatus { Start, Complete, Fail };

    explicit AnalyticsClient(engine::World& world);
    ~AnalyticsClient() override;

    /// Uses these settings and the queue file in `dataDir` (empty: in memory). Until this is called
    /// the client has no endpoint and queues in memory.
    void Configure(AnalyticsSettings settings, const std::string& dataDir);
    /// Starts the service once per run; later calls do nothing. Says where events go (never a key).
    void Initialise();
    [[nodiscard]] bool IsInitialised() const { return initialised; }

    // The publisher's service.
    void LevelStarted(int level);
    void LevelCompleted(int level);
    void LevelFailed(int level);
    // The general game-analytics service.
    void Progression(ProgressionStatus status, std::string_view name);

    /// Events in the queue.
    [[nodiscard]] int64_t Queued() const { return queue.Count(); }
    /// Events the server took in this run.
    [[nodiscard]] int64_t Sent() const { return sent; }
    /// Batches that failed in this run.
    [[nodiscard]] int64_t Failed() const { return failed; }
    [[nodiscard]] bool Sending() const { return post != nullptr; }
    [[nodiscard]] const AnalyticsSettings& Settings() const { return settings; }
    [[nodiscard]] const AnalyticsQueue& Queue() const { return queue; }

    /// Time limit of each batch's request (tests shorten it).
    void SetTimeout(double seconds) { timeoutSeconds = seconds; }
    /// First back-off after a failure (tests shorten it); it doubles up to MaxRetryDelay.
    void SetRetryDelay(double seconds) { retryDelay = seconds; }

private:
    void Enqueue(const std::string& event);
    /// Once a frame: sends the next batch when one is due.
    void Pump();
    void OnAnswer(const std::string& error, long status, bool ok);

    engine::World& world;
    engine::World::HookId hook = 0;
    engine::StatePublication published;
    AnalyticsSettings settings;
    AnalyticsQueue queue;
    bool initialised = false;
    bool warnedUnsigned = false;

    std::unique_ptr<engine::Post> post;
    std::unique_ptr<engine::Post> retired; // answered; dropped outside its own callback
    engine::Subscription postSubscription;
    int64_t batchLastId = 0;
    size_t batchCount = 0;
    int64_t queuedHint = 0; // events possibly waiting, so an idle frame asks SQLite nothing
    std::vector<AnalyticsQueue::Entry> batch;

    double nextAttempt = 0.0;
    int failuresInARow = 0;
    double retryDelay = RetryDelay;
    double timeoutSeconds = 30.0;
    int64_t sent = 0;
    int64_t failed = 0;
};

} // namespace game
