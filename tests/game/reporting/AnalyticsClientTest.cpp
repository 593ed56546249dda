// The analytics client against a real server on the loopback address: durable queue, batches,
// signatures, retries.
#include "engine/core/StateRegistry.h"
#include "game/reporting/AnalyticsClient.h"
#include "game/reporting/BatchSignature.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TestWorld.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

using engine::test::TestWorld;
using game::AnalyticsClient;
using game::AnalyticsSettings;

// Used both to configure the client and to compute the expected signature, and searched for in
// bodies and logs to show that it stays inside the process.
constexpr const char* Secret = "s3cret-for-tests";

/// What the server received, one entry per request.
struct Received {
    // The request handler runs on a thread of the server while the test thread polls, so both
    // sides take this lock.
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::vector<std::string> signatures;
    std::vector<std::string> gameKeys;
    size_t Count() {
        std::lock_guard lock(mutex);
        return bodies.size();
    }
};

/// A server whose n-th answer (from 0) has the status `statusOf(n)`.
class AnalyticsServer {
public:
    // The status function gets the number of requests seen so far, which lets a test fail the
    // first request and accept the later ones. Without an argument every request gets 200.
    explicit AnalyticsServer(std::function<int(size_t)> statusOf = [](size_t) { return 200; }) {
        server.Http().Post("/collect", [this, statusOf](const httplib::Request& req, httplib::Response& res) {
            // Held for the whole handler, so the three lists grow together and the same index
            // always means the same request.
            std::lock_guard lock(received.mutex);
            // Must come before the push below: the size is then the zero-based number of this
            // request.
            res.status = statusOf(received.bodies.size());
            received.bodies.push_back(req.body);
            received.signatures.push_back(req.get_header_value(game::SignatureHeader));
            received.gameKeys.push_back(req.get_header_value("X-Game-Key"));
            res.set_content("{}", "application/json");
        });
        // The route is registered before the server starts, so no request can arrive without a
        // handler.
        server.Start();
    }
    [[nodiscard]] std::string Endpoint() const { return server.Url("/collect"); }
    // Declared before the server and therefore destroyed after it, because the handler writes here
    // through the captured pointer.
    Received received;

private:
    nettest::LoopbackServer server;
};

// The process id keeps test runs at the same time apart. Whatever an earlier process with the same
// id left behind is deleted, so a test never begins with an old queue or settings file.
std::string FreshDir(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("analytics-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

AnalyticsSettings To(const std::string& endpoint) {
    AnalyticsSettings s;
    s.endpoint = endpoint;
    s.gameKey = "game-key-1";
    s.secretKey = Secret;
    return s;
}

/// Steps frames (with real time passing for the worker) until `done` or `seconds` of wall time.
bool StepUntil(TestWorld& tw, const std::function<bool()>& done, double seconds = 5.0) {
    // Measured on the wall clock, not in game time, because the HTTP exchange takes real time
    // however fast the frames run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is checked before the deadline, so one that came true during the last frame
    // still counts as success.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        tw.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Ids are returned in the order of the batch. A body that is not JSON throws and so fails the
// calling test.
std::vector<std::string> EventIds(const std::string& body) {
    std::vector<std::string> ids;
    const auto batch = nlohmann::json::parse(body);
    for (const auto& e : batch["events"]) ids.push_back(e["id"]);
    return ids;
}

TEST(AnalyticsClient, QueuedEventsSurviveARestartAndGoOutInOneSignedBatch) {
    AnalyticsServer server;
    const std::string dir = FreshDir("restart");
    {
        // The first world lives only in this block, so the second client can know the two events
        // from nothing but the files in dir.
        TestWorld tw;
        auto& client = tw.GetWorld().Service<AnalyticsClient>();
        client.Configure(To(""), dir); // no endpoint: they wait
        client.LevelStarted(7);
        client.Progression(AnalyticsClient::ProgressionStatus::Start, "Level7");
        tw.Step(30);
        EXPECT_EQ(client.Queued(), 2);
        EXPECT_EQ(client.Sent(), 0);
    } // the run ends (a quit; a crash would leave the same file: each event is written when queued)
    EXPECT_EQ(server.received.Count(), 0u);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "analytics.sqlite"));

    TestWorld tw;
    auto& client = tw.GetWorld().Service<AnalyticsClient>();
    client.Configure(To(server.Endpoint()), dir);
    // Read before any frame has run: Configure alone brings the stored events back into the count.
    EXPECT_EQ(client.Queued(), 2);
    ASSERT_TRUE(StepUntil(tw, [&] { return client.Sent() == 2; }));
    EXPECT_EQ(client.Queued(), 0);
    ASSERT_EQ(server.received.Count(), 1u);
    const std::string& body = server.received.bodies[0];
    // The signature is computed over the body text exactly as received. Parsing and writing the
    // JSON again could change spacing or key order and with it the signature.
    EXPECT_EQ(server.received.signatures[0], "sha256=" + game::BatchSignature(Secret, body));
    EXPECT_EQ(server.received.gameKeys[0], "game-key-1");
    const auto batch = nlohmann::json::parse(body);
    ASSERT_EQ(batch["events"].size(), 2u);
    EXPECT_EQ(batch["events"][0]["event"], "LevelStarted");
    EXPECT_EQ(batch["events"][0]["level"], 7);
    EXPECT_EQ(batch["events"][1]["progression"], "Level7");
    EXPECT_EQ(body.find(Secret), std::string::npos) << "the secret never travels";
    for (const auto& line : tw.Logs().Lines()) EXPECT_EQ(line.text.find(Secret), std::string::npos) << line.text;
}

TEST(AnalyticsClient, ABatchThatMetAServerErrorIsSentAgainAfterABackOffAndDeliveredOnce) {
    AnalyticsServer server([](size_t n) { return n == 0 ? 500 : 200; });
    TestWorld tw;
    auto& client = tw.GetWorld().Service<AnalyticsClient>();
    client.Configure(To(server.Endpoint()), {});
    client.SetRetryDelay(0.5);
    client.LevelCompleted(2);
    client.LevelStarted(3);
    ASSERT_TRUE(StepUntil(tw, [&] { return client.Failed() == 1; }));
    EXPECT_EQ(client.Queued(), 2) << "a failed batch stays queued";
    EXPECT_TRUE(tw.Logs().Contains("trying again in 1 s"));
    // Not before the back-off has passed (in the game's real time: 0.5 s is 30 frames).
    tw.Step(20);
    // 20 frames are a third of a second, short of the 0.5 s delay, so the second request must not
    // have arrived yet.
    EXPECT_EQ(server.received.Count(), 1u);
    ASSERT_TRUE(StepUntil(tw, [&] { return client.Sent() == 2; }));
    // A further second of frames, twice the retry delay, gives an unwanted third request time to
    // show itself.
    tw.Step(60);
    ASSERT_EQ(server.received.Count(), 2u) << "sent once more, then never again";
    EXPECT_EQ(server.received.bodies[0], server.received.bodies[1]) << "the retry carries the same events";
    EXPECT_EQ(EventIds(server.received.bodies[1]).size(), 2u);
    EXPECT_EQ(client.Queued(), 0);
    EXPECT_EQ(client.Failed(), 1);
}

TEST(AnalyticsClient, ADeadServerTimesOutAndTheEventsWait) {
    nettest::LoopbackServer slow;
    slow.Http().Post("/", [](const httplib::Request&, httplib::Response& res) {
        // The three times depend on each other: the client gives up after 100 ms, the test waits
        // at most 700 ms, and the answer comes after 800 ms. The failure seen can therefore only
        // come from the timeout and not from a late answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        res.set_content("{}", "application/json");
    });
    slow.Start();
    TestWorld tw;
    auto& client = tw.GetWorld().Service<AnalyticsClient>();
    client.Configure(To(slow.Url("/")), {});
    client.SetTimeout(0.1);
    // Far longer than the test runs, so no second attempt can disturb the counts.
    client.SetRetryDelay(100.0);
    client.LevelStarted(1);
    ASSERT_TRUE(StepUntil(tw, [&] { return client.Failed() == 1; }, 0.7));
    EXPECT_FALSE(client.Sending());
    EXPECT_EQ(client.Queued(), 1);
    EXPECT_TRUE(tw.Logs().Contains("no answer within 100 ms"));
}

TEST(AnalyticsClient, ABatchTheServerRefusesForGoodIsDroppedAndTheNextOneStillGoes) {
    AnalyticsServer server([](size_t n) { return n == 0 ? 400 : 200; });
    TestWorld tw;
    auto& client = tw.GetWorld().Service<AnalyticsClient>();
    client.Configure(To(server.Endpoint()), {});
    client.LevelStarted(1);
    // Waits for the request to be over as well as counted, so that the next event starts from an
    // idle client.
    ASSERT_TRUE(StepUntil(tw, [&] { return client.Failed() == 1 && !client.Sending(); }));
    // Unlike the 500 above, a 400 empties the queue. A refused batch that stayed would hold up
    // every event behind it.
    EXPECT_EQ(client.Queued(), 0);
    EXPECT_TRUE(tw.Logs().Contains("refused a batch of 1 events for good (HTTP 400)"));
    client.LevelStarted(2);
    ASSERT_TRUE(StepUntil(tw, [&] { return client.Sent() == 1; }));
    // Entry 0 is the refused batch, so the event sent afterwards is in entry 1.
    EXPECT_EQ(nlohmann::json::parse(server.received.bodies[1])["events"][0]["level"], 2);
}

TEST(AnalyticsClient, ManyEventsGoInBatchesOfAtMostTheBatchSize) {
    AnalyticsServer server;
    TestWorld tw;
    auto& client = tw.GetWorld().Service<AnalyticsClient>();
    client.Configure(To(server.Endpoint()), {});
    const int total = static_cast<int>(AnalyticsClient::BatchSize) + 5;
    // All events are queued before the first frame, so the first batch can be full and the second
    // carries the remaining five.
    for (int i = 0; i < total; ++i) client.LevelStarted(i);
    ASSERT_TRUE(StepUntil(tw, [&] { return client.Sent() == total; }));
    ASSERT_EQ(server.received.Count(), 2u);
    EXPECT_EQ(EventIds(server.received.bodies[0]).size(), AnalyticsClient::BatchSize);
    EXPECT_EQ(EventIds(server.received.bodies[1]).size(), 5u);
}

TEST(AnalyticsSettings, CommandLineBeatsTheEnvironmentWhichBeatsTheFile) {
    const std::string dir = FreshDir("settings");
    const std::string file = dir + "/settings.json";
    {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Load reads it.
        std::ofstream(file) << R"({"analytics": {"endpoint": "http://file/", "gameKey": "fk", "secretKey": "fs"}})";
    }
    // Variables set in the shell that runs the tests would otherwise override the file.
    unsetenv(AnalyticsSettings::EndpointVariable);
    unsetenv(AnalyticsSettings::SecretKeyVariable);
    AnalyticsSettings s = AnalyticsSettings::Load(dir, "");
    EXPECT_EQ(s.endpoint, "http://file/");
    EXPECT_EQ(s.gameKey, "fk");
    EXPECT_EQ(s.secretKey, "fs");
    setenv(AnalyticsSettings::EndpointVariable, "http://env/", 1);
    setenv(AnalyticsSettings::SecretKeyVariable, "es", 1);
    s = AnalyticsSettings::Load(dir, "");
    EXPECT_EQ(s.endpoint, "http://env/");
    EXPECT_EQ(s.secretKey, "es");
    // Both variables are still set here, so the option has to win over the environment and the
    // file at once. The empty string in the calls above stands for no option.
    s = AnalyticsSettings::Load(dir, "http://option/");
    EXPECT_EQ(s.endpoint, "http://option/");
    // The environment belongs to the whole process, so values left here would reach tests that run
    // later.
    unsetenv(AnalyticsSettings::EndpointVariable);
    unsetenv(AnalyticsSettings::SecretKeyVariable);
}

TEST(AnalyticsSettings, ABadFileIsReportedByPlaceWithoutItsValues) {
    const std::string dir = FreshDir("badsettings");
    TestWorld tw; // for the log capture
    struct Case {
        const char* text;
        const char* said;
    };
    for (const Case& c : {Case{"{not json", "not a JSON object"},
                          Case{R"({"analytics": {"secretKey": 12345}})", "/analytics/secretKey: expected a string"},
                          Case{R"({"analytics": "x"})", "/analytics: expected an object"}}) {
        // Opening the stream truncates the file, so each case replaces the text of the one before.
        std::ofstream(dir + "/settings.json") << c.text;
        AnalyticsSettings s;
        EXPECT_FALSE(AnalyticsSettings::ReadFile(dir + "/settings.json", s)) << c.text;
        EXPECT_TRUE(tw.Logs().Contains(c.said)) << c.text;
        EXPECT_TRUE(tw.Logs().Contains(dir + "/settings.json")) << c.text;
    }
    // 12345 is the wrongly typed secretKey of the second case. The message may name its place and
    // the expected type but not the value.
    EXPECT_FALSE(tw.Logs().Contains("12345"));
}

} // namespace
