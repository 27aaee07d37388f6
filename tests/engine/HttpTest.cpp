#include <chrono>
#include <optional>
#include <thread>

#include "EngineFixture.h"
#include "LoopbackServer.h"

namespace vorra::testing {
namespace {

class HttpTest : public EngineTest {
protected:
    // Engine frames (real time passes for the sockets) until `done` or about 5 s.
    template <class Pred>
    bool FramesUntil(Pred done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step(0.01);
        }
        return done();
    }
    HttpClient& http() { return engine().Http(); }
    LoopbackServer server;
};

TEST_F(HttpTest, OkGivesTheBodyAndSuccess) {
    std::optional<HttpResponse> got;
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

TEST_F(HttpTest, RefusedPortGivesMinusOneAndAnErrorText) {
    std::optional<HttpResponse> got;
    http().Get("http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()) + "/ok",
               [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->succeeded);
    EXPECT_EQ(got->status, -1);
    EXPECT_FALSE(got->error.empty());
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetched) {
    std::optional<HttpResponse> got;
    http().Get("file:///etc/hostname", [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->succeeded);
    EXPECT_TRUE(got->body.empty());
}

TEST_F(HttpTest, CancelledRequestNeverCallsBack) {
    int calls = 0;
    const auto id = http().Get(server.Url("/slow"), [&](const HttpResponse&) { ++calls; });
    int other = 0;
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
    insideGet = true;
    http().Get(server.Url("/ok"), [&](const HttpResponse&) {
        EXPECT_FALSE(insideGet);
        ++calls;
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
