/*
 * Runs the engine's HTTP client against a loopback server and checks what each outcome hands to
 * the callback: success, error pages, transport failures, limits and cancellation. A test starts a
 * request whose callback stores the response in a local variable, then runs engine frames until it
 * has arrived, because completions are delivered during frames. The callbacks capture by
 * reference, so these locals have to outlive the request.
 */
#include <chrono>
#include <optional>
#include <thread>

#include "EngineFixture.h"
#include "LoopbackServer.h"

using KivTest::LoopbackAnswer;

namespace vorra::testing {
namespace {

class HttpTest : public EngineTest {
protected:
    // Engine frames (real time passes for the sockets) until `done` or about 5 s.
    template <class Pred>
    bool FramesUntil(Pred done) {
        // The engine's clock is manual but the sockets need real time, so each turn sleeps 10 ms
        // and moves the clock by the same 10 ms. 500 turns make up the 5 seconds.
        for (int i = 0; i < 500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step(0.01);
        }
        // Asks once more, so a completion in the very last frame still counts.
        return done();
    }
    HttpClient& http() { return engine().Http(); }
    // Fetches one path and waits for it. A timeout records a failure and returns an empty
    // optional, which is why callers assert `has_value` before reading the response.
    std::optional<HttpResponse> Fetch(const std::string& path) {
        std::optional<HttpResponse> got;
        http().Get(server.Url(path), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(FramesUntil([&] { return got.has_value(); }));
        return got;
    }
    // As a member it is destroyed after `TearDown`, so the server is still there while the engine
    // shuts down.
    KivTest::LoopbackServer server;
};

TEST_F(HttpTest, OkGivesTheBodyAndSuccess) {
    std::optional<HttpResponse> got;
    // The returned id must not be 0.
    ASSERT_NE(http().Get(server.Url("/ok"), [&](const HttpResponse& r) { got = r; }), 0u);
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->succeeded);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(std::string(got->body.begin(), got->body.end()), "hello news");
}

TEST_F(HttpTest, NotFoundGivesItsStatusAndNoSuccess) {
    std::optional<HttpResponse> got;
    http().Get(server.Url("/news_9.txt"), [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->succeeded);
    EXPECT_EQ(got->status, 404);
}

// A status of -1 marks a request that got no HTTP answer, in contrast to the 404 above, and the
// error text says more.
TEST_F(HttpTest, RefusedPortGivesMinusOneAndAnErrorText) {
    std::optional<HttpResponse> got;
    http().Get("http://127.0.0.1:" + std::to_string(KivTest::LoopbackServer::RefusedPort()) + "/ok",
               [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->succeeded);
    EXPECT_EQ(got->status, -1);
    EXPECT_FALSE(got->error.empty());
}

// Running a frame does not create the client; the first call of the accessor does.
TEST_F(HttpTest, TheClientIsMadeOnlyWhenFirstUsed) {
    EXPECT_FALSE(engine().HasHttp());
    Step(0.01);
    EXPECT_FALSE(engine().HasHttp());
    http();
    EXPECT_TRUE(engine().HasHttp());
}

// A body over the limit ends as a transport failure whether or not its length was announced; a body of
// exactly the limit still arrives whole.
TEST_F(HttpTest, BodiesAboveTheSizeLimitFailWithoutABody) {
    HttpClient::Limits limits;
    limits.maxBodyBytes = 64 * 1024;
    http().SetLimits(limits);
    // One byte over the limit: 65537 against 65536. `/exact` drops the first character again and
    // so lands right on the limit.
    const std::string big(limits.maxBodyBytes + 1, 'x');
    server.Serve("/announced", {200, big});
    server.Serve("/streamed", {200, big, 0, false});
    server.Serve("/exact", {200, big.substr(1), 0, false});
    for (const char* path : {"/announced", "/streamed"}) {
        SCOPED_TRACE(path);
        const auto got = Fetch(path);
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(got->succeeded);
        EXPECT_EQ(got->status, -1);
        EXPECT_TRUE(got->body.empty());
        EXPECT_NE(got->error.find("larger than"), std::string::npos) << got->error;
    }
    const auto exact = Fetch("/exact");
    ASSERT_TRUE(exact.has_value());
    EXPECT_TRUE(exact->succeeded);
    EXPECT_EQ(exact->body.size(), limits.maxBodyBytes);
}

// A server that accepts and never answers is given up after the time limit, and holds up no other request.
TEST_F(HttpTest, AStalledRequestTimesOutAndDelaysNoOther) {
    HttpClient::Limits limits;
    // One second is well within the 5 seconds `FramesUntil` waits, so the timeout is seen before
    // the test gives up.
    limits.timeoutSeconds = 1;
    http().SetLimits(limits);
    LoopbackAnswer stall;
    stall.stall = true;
    server.Serve("/stall", stall);
    std::optional<HttpResponse> stalled, other;
    // The stalled request goes out first, so a client working strictly one after another would
    // hold back the second.
    http().Get(server.Url("/stall"), [&](const HttpResponse& r) { stalled = r; });
    http().Get(server.Url("/ok"), [&](const HttpResponse& r) { other = r; });
    ASSERT_TRUE(FramesUntil([&] { return other.has_value(); }));
    // Still pending here, which proves that the other answer did not have to wait for the timeout.
    EXPECT_FALSE(stalled.has_value());
    EXPECT_TRUE(other->succeeded);
    ASSERT_TRUE(FramesUntil([&] { return stalled.has_value(); }));
    EXPECT_FALSE(stalled->succeeded);
    EXPECT_EQ(stalled->status, -1);
    EXPECT_FALSE(stalled->error.empty());
}

// An HTTP error counts as a failure but still delivers what the server sent, unlike an oversized
// body, which arrives empty with -1.
TEST_F(HttpTest, AnErrorPageKeepsItsStatusAndBody) {
    server.Serve("/gone", {410, "gone for good"});
    const auto got = Fetch("/gone");
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->succeeded);
    EXPECT_EQ(got->status, 410);
    EXPECT_EQ(std::string(got->body.begin(), got->body.end()), "gone for good");
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetched) {
    std::optional<HttpResponse> got;
    // A refused scheme still reports through the callback, with a failure and no body, so a caller
    // waiting for an answer is not left hanging.
    http().Get("file:///etc/hostname", [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->succeeded);
    EXPECT_TRUE(got->body.empty());
}

TEST_F(HttpTest, CancelledRequestNeverCallsBack) {
    int calls = 0;
    const auto id = http().Get(server.Url("/slow"), [&](const HttpResponse&) { ++calls; });
    int other = 0;
    // A second request to the same slow path serves as the measure: once it has completed, the
    // cancelled one has had its time too, and its counter must still be 0.
    http().Get(server.Url("/slow"), [&](const HttpResponse&) { ++other; });
    Step(0.01);
    http().Cancel(id);
    ASSERT_TRUE(FramesUntil([&] { return other == 1; }));
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpTest, CallbackNeverRunsInsideGetAndMayStartAnotherRequest) {
    bool insideGet = false;
    int calls = 0;
    std::optional<HttpResponse> second;
    // The flag is up just while `Get` runs, so a callback fired from within that call would fail
    // the check. It is lowered before the first frame.
    insideGet = true;
    http().Get(server.Url("/ok"), [&](const HttpResponse&) {
        EXPECT_FALSE(insideGet);
        ++calls;
        // Starts a request while the client is still delivering another one; its 404 shows that it
        // was really carried out.
        http().Get(server.Url("/missing"), [&](const HttpResponse& r) { second = r; });
    });
    insideGet = false;
    ASSERT_TRUE(FramesUntil([&] { return second.has_value(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(second->status, 404);
}

TEST_F(HttpTest, NoCompletionWhileTheAnimationIsStopped) {
    std::optional<HttpResponse> got;
    http().Get(server.Url("/ok"), [&](const HttpResponse& r) { got = r; });
    engine().StopAnimation();
    // About half a second of frames, with the clock still moving. The response is held back in
    // that time, not lost: it arrives after `StartAnimation`.
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step(0.01);
    }
    EXPECT_FALSE(got.has_value());
    engine().StartAnimation();
    EXPECT_TRUE(FramesUntil([&] { return got.has_value(); }));
}

}  // namespace
}  // namespace vorra::testing
