// Post against a real HTTP server on the loopback address.
#include "engine/net/Net.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using engine::Post;
using engine::test::TestWorld;
using nettest::LoopbackServer;

/// What a Post's stream told its subscriber.
struct Heard {
    std::vector<std::string> values;
    // Optional, so that an error with an empty message still differs from no error at all.
    std::optional<std::string> error;
    bool completed = false;
};

// The callbacks keep a reference to `heard`, so it has to stay alive for as long as the stream can
// still call them.
engine::Subscription Listen(Post& post, Heard& heard) {
    return post.Subscribe([&heard](const std::string& v) { heard.values.push_back(v); },
                          [&heard](const engine::StreamError& e) { heard.error = e.message; },
                          [&heard] { heard.completed = true; });
}

/// Steps frames until the post is answered or `seconds` of wall time pass.
void StepUntilAnswered(TestWorld& tw, const Post& post, double seconds = 5.0) {
    // The steady clock keeps the limit right even if the system time is changed during the run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Running out of time is not reported here. The loop just ends, and the caller's own checks
    // then find the missing answer.
    while (post.InFlight() && std::chrono::steady_clock::now() < until) {
        // Answers are handed out by frames on this thread, so waiting alone would never deliver
        // one. The short sleep leaves the server and the request time to run instead of spinning.
        tw.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(Post, AnswerReachesTheSubscriberOnTheMainThreadWithBodyAndHeadersSent) {
    LoopbackServer server;
    // The handler fills these on a server thread. The test reads them only after the answer has
    // arrived, by which time the handler has written them.
    std::string gotBody, gotHeader, gotType;
    server.Http().Post("/in", [&](const httplib::Request& req, httplib::Response& res) {
        gotBody = req.body;
        gotHeader = req.get_header_value("X-Test");
        res.set_content("thanks \xC3\xA9", "text/plain");
    });
    server.Start();
    TestWorld tw;
    // The body carries a two-byte UTF-8 character, as the answer does, so both directions are
    // checked byte for byte. The hex escape ends at the "l", which is not a hex digit.
    Post post(server.Url("/in"), "h\xC3\xA9llo", {{"X-Test", "yes"}});
    Heard heard;
    auto sub = Listen(post, heard);
    const auto mainThread = std::this_thread::get_id();
    // Starts as the id of no thread, so the comparison with the main thread also fails if the
    // second subscriber is never called.
    std::thread::id heardOn;
    auto sub2 = post.Subscribe([&](const std::string&) { heardOn = std::this_thread::get_id(); });
    post.Process(tw.GetWorld());
    EXPECT_TRUE(heard.values.empty()) << "a result never arrives inside Process";
    StepUntilAnswered(tw, post);
    ASSERT_EQ(heard.values.size(), 1u);
    EXPECT_EQ(heard.values[0], "thanks \xC3\xA9");
    EXPECT_FALSE(heard.completed) << "a Post's stream stays open after an answer";
    EXPECT_FALSE(heard.error);
    EXPECT_EQ(heardOn, mainThread);
    EXPECT_EQ(gotBody, "h\xC3\xA9llo");
    EXPECT_EQ(gotHeader, "yes");
    EXPECT_EQ(post.StatusCode(), 200);
}

TEST(Post, UrlOnlyFormSendsTheBodyZero) {
    LoopbackServer server;
    std::string gotBody;
    server.Http().Post("/", [&](const httplib::Request& req, httplib::Response& res) {
        gotBody = req.body;
        res.set_content("ok", "text/plain");
    });
    server.Start();
    TestWorld tw;
    // With no body argument the request still carries one, the single character 0, which the
    // handler records.
    Post post(server.Url("/"));
    EXPECT_EQ(post.ToString(), "HttpRequest: Post - url: " + server.Url("/"));
    Heard heard;
    auto sub = Listen(post, heard);
    post.Process(tw.GetWorld());
    StepUntilAnswered(tw, post);
    EXPECT_EQ(gotBody, "0");
    // Comparing the whole list also proves that the answer came exactly once.
    EXPECT_EQ(heard.values, std::vector<std::string>{"ok"});
}

struct FailureCase {
    const char* name;
    int status;          // what the server answers; 0: nothing listens
    long expectedStatus; // StatusCode() afterwards
    // A piece of the expected error text, not all of it. "onnect" leaves out the first letter so
    // that either capitalisation matches.
    const char* inError;
};

class PostFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(PostFailure, ReachesTheSubscriberAsTheOnlyEndOfTheStream) {
    const FailureCase& c = GetParam();
    LoopbackServer server;
    server.Http().Post("/", [&](const httplib::Request&, httplib::Response& res) {
        res.status = c.status;
        res.set_content("no", "text/plain");
    });
    // The port is kept because the URL is built after the server may have been stopped. Starting
    // first yields a port number that was free a moment ago.
    const int port = server.Start();
    // In this case the handler above never runs, so its status of 0 is never sent.
    if (c.status == 0) server.Stop(); // the port is closed again: the connection is refused
    TestWorld tw;
    Post post("http://127.0.0.1:" + std::to_string(port) + "/", "{}", {});
    Heard heard;
    auto sub = Listen(post, heard);
    post.Process(tw.GetWorld());
    StepUntilAnswered(tw, post);
    // ASSERT, because the checks below dereference the optional.
    ASSERT_TRUE(heard.error) << c.name;
    EXPECT_NE(heard.error->find(c.inError), std::string::npos) << *heard.error;
    EXPECT_NE(heard.error->find("HttpRequest: Post - url: "), std::string::npos) << *heard.error;
    EXPECT_TRUE(heard.values.empty());
    EXPECT_FALSE(heard.completed);
    // Without any HTTP response the status code is 0; otherwise it is the server's own, even
    // though the stream ended in an error.
    EXPECT_EQ(post.StatusCode(), c.expectedStatus);
}

INSTANTIATE_TEST_SUITE_P(Cases, PostFailure,
                         testing::Values(FailureCase{"ServerError", 500, 500, "HTTP status 500"},
                                         FailureCase{"Refused", 403, 403, "HTTP status 403"},
                                         FailureCase{"NothingListens", 0, 0, "onnect"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Post, ServerThatNeverAnswersTimesOutInsteadOfHanging) {
    LoopbackServer server;
    server.Http().Post("/", [&](const httplib::Request&, httplib::Response& res) {
        // Longer than both the 0.2 s request timeout and the 1.2 s the test steps for, so an end
        // seen in time can only come from the timeout.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("late", "text/plain");
    });
    server.Start();
    TestWorld tw;
    Post post(server.Url("/"), "{}", {});
    // Given in seconds, while the error text reports it in milliseconds: 0.2 becomes "200 ms".
    post.SetTimeout(0.2);
    Heard heard;
    auto sub = Listen(post, heard);
    const auto start = std::chrono::steady_clock::now();
    post.Process(tw.GetWorld());
    StepUntilAnswered(tw, post, 1.2);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(heard.error) << "no end after " << waited << " s";
    EXPECT_NE(heard.error->find("no answer within 200 ms"), std::string::npos) << *heard.error;
    EXPECT_LT(waited, 1.2);
    EXPECT_TRUE(heard.values.empty());
}

TEST(Post, DestroyedBeforeTheAnswerIsNeverCalledBack) {
    LoopbackServer server;
    server.Http().Post("/", [&](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        res.set_content("ok", "text/plain");
    });
    server.Start();
    TestWorld tw;
    Heard heard;
    {
        // The inner block destroys the subscription and the Post while the handler is still in its
        // 100 ms sleep, so the answer arrives with its Post gone.
        Post post(server.Url("/"), "{}", {});
        auto sub = Listen(post, heard);
        post.Process(tw.GetWorld());
    }
    auto& worker = tw.GetWorld().Service<engine::HttpWorker>();
    // Waits up to 500 times 2 ms, about one second, for the worker to run dry. No frame is stepped
    // meanwhile, so nothing is delivered until the steps below.
    for (int i = 0; i < 500 && worker.Pending() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // These frames are where a late answer would be handed out, so a callback into the destroyed
    // Post would show up here.
    tw.Step(3);
    EXPECT_TRUE(heard.values.empty());
    EXPECT_FALSE(heard.error);
}

TEST(Post, WorldTornDownWhileARequestIsOnTheWireEndsPromptly) {
    LoopbackServer server;
    server.Http().Post("/", [&](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("late", "text/plain");
    });
    server.Start();
    const auto start = std::chrono::steady_clock::now();
    {
        TestWorld tw;
        Post post(server.Url("/"), "{}", {});
        post.Process(tw.GetWorld());
        // Gives the request time to reach the handler before the block ends. The Post is then
        // destroyed first and the world after it, while the server still sleeps.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Taken before the server's destructor, which joins the listening thread and may itself wait
    // for the handler. The 1.0 s limit stays below the handler's 1.5 s.
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(waited, 1.0) << "quitting waited for a slow server";
}

} // namespace
