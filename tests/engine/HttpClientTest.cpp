/*
 * Runs the HTTP client against a real server on the loopback address and checks what reaches the
 * callbacks. Tests hand a request to the client and then poll it until the callback has stored its
 * response, since nothing is delivered outside polling. The server's handlers run on other
 * threads, so what they record is guarded by a mutex, while the client's callbacks run on the
 * test's own thread. Fixed delays, sizes and a redirect on the server's side provoke timeouts,
 * size caps and unfollowed answers.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "ScratchDir.h"
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/RefusedPort.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

class HttpClientTest : public ::testing::Test {
protected:
    // Routes are put in place before the server starts, so no request can arrive ahead of its
    // handler. The ASSERT at the end keeps the test body from running without a server.
    void SetUp() override
    {
        server.routes().Get(
            "/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server.routes().Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // Held only while the request is recorded; the test takes the same lock before it
                // reads the two strings.
                std::lock_guard<std::mutex> lock(mutex);
                receivedBody = req.body;
                receivedHeader = req.get_header_value("X-Probe");
            }
            res.set_content("got " + req.body, "text/plain");
        });
        server.routes().Put("/method", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + ":" + req.body, "text/plain");
        });
        server.routes().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Long enough for a test to time out, cancel or destroy the client while the answer is
            // still due.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            res.set_content("late", "text/plain");
        });
        server.routes().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        // No Content-Length: the cap must be enforced while reading.
        server.routes().Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                // Five pieces of 1000 bytes, the same 5000 in total as the route that announces
                // its length, so both can be tested with the same caps.
                const std::string piece(1000, 'y');
                for (int i = 0; i < 5; ++i) {
                    sink.write(piece.data(), piece.size());
                }
                sink.done();
                return true;
            });
        });
        server.routes().Get("/moved",
                            [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text", 302); });
        ASSERT_TRUE(server.start());
    }

    // Stopped before the state the handlers use goes.
    void TearDown() override { server.stop(); }

    // Polls until `done` or five seconds of wall-clock time.
    bool pump(const std::function<bool()>& done, const std::function<void()>& step)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the deadline, so work finished by the last step still
        // counts as success.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The usual case, driving the fixture's own client. The other overload lets a test drive
    // something else, such as a whole engine.
    bool pump(const std::function<bool()>& done)
    {
        return pump(done, [this] { http.poll(); });
    }

    // Makes the asynchronous call look synchronous. The result is empty if no answer came in time,
    // so callers ASSERT on it before reading it.
    std::optional<HttpResponse> fetch(HttpRequest request)
    {
        std::optional<HttpResponse> got;
        http.send(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(pump([&] { return got.has_value(); }));
        return got;
    }

    static HttpRequest get(std::string u)
    {
        HttpRequest r;
        r.url = std::move(u);
        return r;
    }

    testing_support::LoopbackServer server;
    std::mutex mutex;
    std::string receivedBody;
    std::string receivedHeader;
    HttpClient http;
};

TEST_F(HttpClientTest, GetText)
{
    auto r = fetch(get(server.url("/text")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->readyState, 4);
    EXPECT_EQ(r->body, "hello");
    EXPECT_TRUE(r->succeeded());
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders)
{
    HttpRequest req = get(server.url("/echo"));
    req.method = "POST";
    // The explicit length of 8 keeps the zero byte and the 'z' after it; a body sent as a C string
    // would end at "b=".
    req.body = std::string("a=1&b=\0z", 8);
    req.headers = {"X-Probe: yes", "Content-Type: application/x-www-form-urlencoded"};
    // Copied first, because the request is moved away on the next line.
    const std::string sent = req.body;
    auto r = fetch(std::move(req));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "got " + sent);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(receivedBody, sent);
    EXPECT_EQ(receivedHeader, "yes");
}

TEST_F(HttpClientTest, OtherMethodsGoAsCustomRequests)
{
    HttpRequest req = get(server.url("/method"));
    req.method = "PUT";
    req.body = "data";
    auto r = fetch(std::move(req));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "PUT:data");
}

TEST_F(HttpClientTest, NotFoundIsAnAnswerNotAnError)
{
    auto r = fetch(get(server.url("/missing")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404);
    EXPECT_EQ(r->readyState, 4);
    // `error` is for transfers that failed. A 404 is a complete answer, so the text stays empty,
    // and only `succeeded()` tells that the status is not a good one.
    EXPECT_TRUE(r->error.empty());
    EXPECT_FALSE(r->succeeded());
}

TEST_F(HttpClientTest, RedirectsAreAnswersNotFollowed)
{
    auto r = fetch(get(server.url("/moved")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 302);
    // "hello" is the body of the redirect's target; seeing it would mean that the client had gone
    // there.
    EXPECT_NE(r->body, "hello");
    EXPECT_FALSE(r->succeeded());
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpoken)
{
    engine_test::ScratchDir dir;
    const std::filesystem::path secret = dir.path() / "secret.txt";
    // The file really exists and the other two URLs name a port that is listening, so the failures
    // come from the scheme and not from a missing target.
    std::ofstream(secret) << "secret";
    for (const std::string& url :
         {"file://" + secret.string(), "ftp://127.0.0.1:" + std::to_string(server.port()) + "/",
          "dict://127.0.0.1:" + std::to_string(server.port()) + "/x"}) {
        SCOPED_TRACE(url);
        auto r = fetch(get(url));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 0);
        EXPECT_TRUE(r->body.empty());
        EXPECT_FALSE(r->error.empty());
        EXPECT_FALSE(r->succeeded());
    }
}

TEST_F(HttpClientTest, RefusedConnectionHasNoStatusAndAnError)
{
    testing_support::RefusedPort refused;
    ASSERT_TRUE(refused.open());

    auto r = fetch(get("http://127.0.0.1:" + std::to_string(refused.port()) + "/"));
    // Closed only after the fetch, so the port stays reserved while the client tries it.
    refused.close();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 0);
    EXPECT_EQ(r->readyState, 0);
    EXPECT_FALSE(r->error.empty());
    EXPECT_FALSE(r->succeeded());
}

TEST_F(HttpClientTest, TimeoutEndsWithAnError)
{
    HttpRequest req = get(server.url("/slow"));
    req.timeoutMs = 100;
    const auto start = std::chrono::steady_clock::now();
    auto r = fetch(std::move(req));
    ASSERT_TRUE(r);
    // The server answers after 800 ms and the request allows 100, so ending within 700 shows that
    // the client gave up by itself and did not wait for the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(700));
    EXPECT_EQ(r->status, 0);
    // Leaves out the first letter so that either capitalisation matches.
    EXPECT_NE(r->error.find("imeout"), std::string::npos) << r->error;
}

TEST_F(HttpClientTest, MaxBytesCapsTheAnswer)
{
    // The first route states its length up front and the second does not, so the cap has to hold
    // both ways.
    for (const char* path : {"/big", "/chunked"}) {
        SCOPED_TRACE(path);
        HttpRequest capped = get(server.url(path));
        capped.maxBytes = 100;
        auto r = fetch(capped);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->error, "response too large");
        // Bytes received before the cap was hit are not passed on.
        EXPECT_TRUE(r->body.empty());
        EXPECT_FALSE(r->succeeded());

        HttpRequest roomy = get(server.url(path));
        // The cap is inclusive: an answer of exactly 5000 bytes passes.
        roomy.maxBytes = 5000;
        r = fetch(roomy);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->succeeded()) << r->error;
        EXPECT_EQ(r->body.size(), 5000u);
    }
}

TEST_F(HttpClientTest, CompletionsArriveOnlyInsidePoll)
{
    bool done = false;
    http.send(get(server.url("/text")), [&](const HttpResponse&) { done = true; });
    // Time enough for the server to answer, but no poll is made, so the request still counts as
    // pending and the callback has not run.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(done);
    EXPECT_EQ(http.pending(), 1u);
    EXPECT_TRUE(pump([&] { return done; }));
}

TEST_F(HttpClientTest, CancelSuppressesTheCallback)
{
    int cancelledCalls = 0;
    bool other = false;
    const auto id = http.send(get(server.url("/text")), [&](const HttpResponse&) { ++cancelledCalls; });
    // A slow second request keeps the client polling for about 800 ms, during which the cancelled
    // callback would have had ample time to run.
    http.send(get(server.url("/slow")), [&](const HttpResponse&) { other = true; });
    http.cancel(id);
    // Cancelling twice, or with an id that is not in use, is ignored. The request left pending is
    // the slow one.
    http.cancel(id);
    http.cancel(12345);
    EXPECT_EQ(http.pending(), 1u);
    EXPECT_TRUE(pump([&] { return other; }));
    EXPECT_EQ(cancelledCalls, 0);
}

TEST_F(HttpClientTest, CallbacksMaySendAndCancel)
{
    // Whichever finishes first cancels the other; the one cancelled never runs.
    int finished = 0;
    // Captured by reference, as `b` is not known when the first callback is made. Both are set
    // before any callback can run, because callbacks wait for a poll.
    HttpClient::RequestId a = 0;
    HttpClient::RequestId b = 0;
    std::optional<HttpResponse> chained;
    a = http.send(get(server.url("/text")), [&](const HttpResponse&) {
        ++finished;
        http.cancel(b);
        http.send(get(server.url("/text")), [&](const HttpResponse& r) { chained = r; });
    });
    b = http.send(get(server.url("/text")), [&](const HttpResponse&) {
        ++finished;
        http.cancel(a);
        http.send(get(server.url("/text")), [&](const HttpResponse& r) { chained = r; });
    });
    // The winner sends a further request from inside its callback, so the client must accept new
    // work while it is delivering. Its arrival ends the wait, and `finished` stays at 1 because
    // the loser was cancelled.
    EXPECT_TRUE(pump([&] { return chained.has_value(); }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(chained->body, "hello");
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpClientTest, DestroyingTheClientWithTransfersInFlight)
{
    bool called = false;
    {
        HttpClient local;
        local.send(get(server.url("/slow")), [&](const HttpResponse&) { called = true; });
        local.send(get(server.url("/text")), [&](const HttpResponse&) { called = true; });
        // Gives the transfers a chance to start, so the client is destroyed with work under way.
        // Its destruction must drop them without calling back.
        local.poll();
    }
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, MainLoopDeliversCompletions)
{
    engine_test::ScratchDir dir;
    engine::Engine eng({dir.path() / "w", dir.path() / "res", {1280, 720}});
    std::optional<HttpResponse> got;
    eng.http().send(get(server.url("/text")), [&](const HttpResponse& r) { got = r; });
    // Steps the director's main loop instead of polling, which shows that the engine's frame does
    // the polling of its own client.
    EXPECT_TRUE(pump([&] { return got.has_value(); }, [&] { eng.director().mainLoop(1.0f / 60); }));
    EXPECT_EQ(got->body, "hello");
    EXPECT_GT(eng.director().getTotalFrames(), 0u);
}

}  // namespace
