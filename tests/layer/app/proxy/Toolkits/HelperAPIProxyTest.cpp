/*
 * Runs the help proxy against an HTTP server on the loopback address and collects the results it
 * announces as facade events. A request builds its address from host values, goes out through the
 * engine's HTTP client, and ends in an event with tag, result and content, which arrives while the
 * test pumps the engine. The subject id doubles as a command to the server, which answers with
 * that status or, for "hang", holds the answer back. Bad arguments must fail with an assertion
 * before a request is queued.
 */
#include "app/proxy/Toolkits/HelperAPIProxy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/event/HelpAPIEvent.h"
#include "app/managers/ZZFacade.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"
#include "support/LoopbackServer.h"
#include "support/OutsideText.h"
#include "support/RefusedPort.h"

namespace {

using ::testing::IsEmpty;

struct Result {
    std::string tag;
    bool result;
    std::string content;
};

// The help server: the subject id chooses the answer.
class HelperAPIProxyTest : public testing_support::LayerTest {
protected:
    void SetUp() override
    {
        rt.require("app.managers.ZZFacade");
        layer::facade(rt)->addCustomEventListener(layer::HelpAPIEvents::HELP_API_RESP, [this](engine::EventCustom& e) {
            // A failed ASSERT leaves only this listener and not the test, so a malformed event
            // shows up both as a failure here and as a missing result.
            ASSERT_EQ(e.userdata.size(), 1u);
            const rt::Table* record = e.userdata[0].table();
            ASSERT_NE(record, nullptr);
            results.push_back(
                {*record->get("tag").text(), *record->get("result").boolean(), *record->get("content").text()});
        });

        server.routes().Get("/help/helpapi.jsp", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // Handlers run on the server's own threads, so the recorded targets are guarded by
                // a mutex that the test also takes before reading them.
                std::lock_guard<std::mutex> lock(mutex);
                targets.push_back(req.target);
            }
            const std::string subject = req.get_param_value("subjectid");
            if (subject == "hang") {
                // Holds the connection until TearDown sets the flag. The five-second limit ends
                // the handler even if the flag is never set, and it lies well above the client
                // timeout used with it.
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (!release && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return;
            }
            res.status = std::stoi(subject);
            // The redirect leads to a page that really answers. A client that followed it would
            // report true with "elsewhere", so the 3xx cases would notice.
            if (res.status / 100 == 3)
                res.set_header("Location", "/help/elsewhere.jsp");
            // Mixes the escapes the proxy must decode: %3A is a colon, + and %20 are spaces, %0A
            // is a line break, and the lone % at the end has to stay as it is.
            res.set_content("Help%3A+first%20line%0Asecond%", "text/plain");
        });
        server.routes().Get("/help/elsewhere.jsp", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("elsewhere", "text/plain");
        });
        ASSERT_TRUE(server.start());

        auto& bridge = host.dataBridge();
        bridge.strValues = {{"http_ip", "127.0.0.1"}, {"game_version", "1.2.3"}, {"op", "5"}};
        bridge.gameId = 7;
        bridge.gameHallId = 3;
        bridge.sp = 11;
        proxy->setServerPort(server.port());
    }

    void TearDown() override
    {
        // Set before the server stops, so a handler still waiting in its loop can leave at once
        // instead of using up its five seconds.
        release = true;
        server.stop();
    }

    // Returns as soon as at least count results are in, so callers that need an exact number check
    // the size afterwards.
    bool waitFor(std::size_t count, double seconds = 5.0)
    {
        return pumpUntil([&] { return results.size() >= count; }, seconds);
    }

    std::shared_ptr<layer::HelperAPIProxy> proxy = std::make_shared<layer::HelperAPIProxy>(rt);
    std::vector<Result> results;
    testing_support::LoopbackServer server;
    std::atomic<bool> release{false};
    std::mutex mutex;
    std::vector<std::string> targets;
};

TEST_F(HelperAPIProxyTest, AddressWithAndWithoutCategory)
{
    host.dataBridge().strValues["http_ip"] = "10.0.0.5";
    layer::HelperAPIProxy plain(rt);  // the default port
    EXPECT_EQ(plain.buildRequestURI_(42),
              "http://10.0.0.5:9565/help/helpapi.jsp?gameid=7&hallid=3&clientver=1.2.3&sp=11&op=5&subjectid=42"
              "&categoryid=nqdesk2");
    EXPECT_THAT(plain.buildRequestURI_("s1", "faq"), ::testing::EndsWith("&subjectid=s1&categoryid=faq"));
    // A whole number held as a floating-point value is written without a fraction: 42.0 becomes
    // 42.
    EXPECT_THAT(plain.buildRequestURI_(42.0), ::testing::HasSubstr("&subjectid=42&"));
}

TEST_F(HelperAPIProxyTest, OutsideTextCannotChangeTheQuery)
{
    // The & and = in the subject are escaped, so "1&op=9" remains one value and cannot add a
    // second op parameter.
    EXPECT_THAT(proxy->buildRequestURI_("1&op=9", "a b#c"),
                ::testing::EndsWith("&op=5&subjectid=1%26op%3D9&categoryid=a%20b%23c"));
    host.dataBridge().strValues["game_version"] = "1.0&sp=0";
    EXPECT_THAT(proxy->buildRequestURI_(1), ::testing::HasSubstr("&clientver=1.0%26sp%3D0&sp=11&"));
}

TEST_F(HelperAPIProxyTest, OpReadAsANumber)
{
    // The host gives op as text. All five spellings have the value 12, including hexadecimal 0xC
    // and 1.2e1, and the address carries the plain form.
    for (const char* op : {" 12 ", "12.0", "+12", "0xC", "1.2e1"}) {
        host.dataBridge().strValues["op"] = op;
        EXPECT_THAT(proxy->buildRequestURI_(1), ::testing::HasSubstr("&op=12&")) << op;
    }
}

TEST_F(HelperAPIProxyTest, OpThatIsNoNumberSendsNothingAndRaisesNothing)
{
    // "1.5" is refused although it is numeric, so op must be a whole number. "0x" has no digits
    // after its prefix, and "12x" has text left over.
    for (const char* op : {"abc", "", "1.5", "12x", "inf", "--12", "0x"}) {
        SCOPED_TRACE(op);
        host.dataBridge().strValues["op"] = op;
        EXPECT_THROW(proxy->buildRequestURI_(1), rt::AssertionError);
        EXPECT_THROW(proxy->requestHelperContent(200, "t"), rt::AssertionError);
    }
    EXPECT_EQ(engine.http().pending(), 0u);
    // The condition never holds, so this pumps for the full 0.2 seconds and gives an unwanted
    // result time to arrive.
    pumpUntil([] { return false; }, 0.2);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(HelperAPIProxyTest, TheAssertionQuotesTheOpEscaped)
{
    const struct {
        std::string op;
        std::string quoted;
    } cases[] = {
        {"abc", R"("abc")"},
        {R"(say "5")", R"("say \"5\"")"},
        {std::string(testing_support::kHostileText), "\"" + std::string(testing_support::kHostileEscaped) + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoted);
        host.dataBridge().strValues["op"] = c.op;
        try {
            proxy->buildRequestURI_(1);
            // Reached only if the call returns normally. Without it a missing exception would let
            // the case pass unnoticed.
            ADD_FAILURE() << "no assertion";
        } catch (const rt::AssertionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "<HelperAPIProxy | buildRequestURI_ - the host value op is not a number: " + c.quoted);
        }
    }
}

TEST_F(HelperAPIProxyTest, TagMustBeANonEmptyText)
{
    for (const rt::Value& tag : {rt::Value(), rt::Value(""), rt::Value(5)}) {
        try {
            proxy->requestHelperContent(200, tag);
            ADD_FAILURE() << "no assertion for " << tag.toString();
        } catch (const rt::AssertionError& e) {
            EXPECT_STREQ(e.what(),
                         "[assert failed]<HelperAPIProxy | requestHelperContent - tag must has value with string type");
        }
    }
    EXPECT_EQ(engine.http().pending(), 0u);
}

TEST_F(HelperAPIProxyTest, SubjectMustBeTextOrNumber)
{
    EXPECT_THROW(proxy->requestHelperContent(rt::Value(), "t"), rt::AssertionError);
    EXPECT_THROW(proxy->requestHelperContent(rt::Table::make(), "t"), rt::AssertionError);
    // The optional category follows the same kind of check as the subject: a boolean is neither
    // text nor number.
    EXPECT_THROW(proxy->requestHelperContent(1, "t", true), rt::AssertionError);
    EXPECT_EQ(engine.http().pending(), 0u);
}

struct StatusCase {
    int status;
    bool result;
    const char* content;
};

TEST_F(HelperAPIProxyTest, StatusDecidesTheResult)
{
    // Success is narrower than the whole 2xx class: 206 still counts and 207 does not. A failed
    // status also gives empty content, although the server sends the same body with it.
    const StatusCase cases[] = {
        {200, true, "Help: first line\nsecond%"},
        {206, true, "Help: first line\nsecond%"},
        {207, false, ""},
        {301, false, ""},
        {302, false, ""},
        {304, false, ""},
        {307, false, ""},
        {404, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        results.clear();
        proxy->requestHelperContent(c.status, "status");
        ASSERT_TRUE(waitFor(1));
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].tag, "status");
        EXPECT_EQ(results[0].result, c.result);
        EXPECT_EQ(results[0].content, c.content);
    }
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_FALSE(targets.empty());
    // The first target belongs to the 200 case, and it shows the query as the server received it,
    // not just as the proxy built it.
    EXPECT_EQ(targets[0],
              "/help/helpapi.jsp?gameid=7&hallid=3&clientver=1.2.3&sp=11&op=5&subjectid=200&categoryid=nqdesk2");
}

TEST_F(HelperAPIProxyTest, RefusedConnectionGivesFalse)
{
    testing_support::RefusedPort refused;
    ASSERT_TRUE(refused.open());
    proxy->setServerPort(refused.port());

    proxy->requestHelperContent(200, "refused");
    const bool done = waitFor(1);
    // The port is held until the wait is over and closed before the assertion, which may leave the
    // test early.
    refused.close();
    ASSERT_TRUE(done);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].tag, "refused");
    EXPECT_FALSE(results[0].result);
    EXPECT_EQ(results[0].content, "");
}

TEST_F(HelperAPIProxyTest, TwoRequestsWithOneTagGiveTwoResults)
{
    proxy->requestHelperContent(200, "same");
    // 200 and 207 lead to opposite results, so the inequality below proves that each request gave
    // its own answer without assuming which arrives first.
    proxy->requestHelperContent("207", "same");
    ASSERT_TRUE(waitFor(2));
    // Pumps a little longer so that a surplus third result would be caught by the size check.
    pumpUntil([] { return false; }, 0.1);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].tag, "same");
    EXPECT_EQ(results[1].tag, "same");
    EXPECT_NE(results[0].result, results[1].result);
}

TEST_F(HelperAPIProxyTest, AServerThatNeverAnswersEndsInFalseAfterTheTimeout)
{
    EXPECT_EQ(proxy->requestTimeout(), layer::HelperAPIProxy::kRequestTimeout);
    // The times are staggered: the client gives up after 0.3 seconds, the elapsed time must stay
    // below 3, and the server holds on for up to 5. An end within the limit therefore comes from
    // the timeout and not from the server.
    proxy->setRequestTimeout(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    proxy->requestHelperContent("hang", "slow");
    ASSERT_TRUE(waitFor(1, 4.0));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].result);
    EXPECT_EQ(results[0].content, "");
}

TEST_F(HelperAPIProxyTest, NoResultOnceTheProxyIsGone)
{
    proxy->requestHelperContent(200, "orphan");
    // Drops the proxy while its request is still under way. The request must still leave the
    // pending count, but no event may follow.
    proxy.reset();
    ASSERT_TRUE(pumpUntil([this] { return engine.http().pending() == 0; }));
    EXPECT_THAT(results, IsEmpty());
}

TEST(UrlCodingTest, EncodeAndDecode)
{
    // Encoding works on bytes: the lone \xE4 is not complete UTF-8 and still becomes %E4. A space
    // is written as %20, while decoding also accepts + for it and hex digits in either case.
    EXPECT_EQ(layer::urlEncode("aZ09-._~ /&=%\xE4"), "aZ09-._~%20%2F%26%3D%25%E4");
    EXPECT_EQ(layer::urlDecode("a+b%20c%2b%E4%bd%a0"), "a b c+\xE4\xBD\xA0");
    EXPECT_EQ(layer::urlDecode("100%"), "100%");
    // An escape with wrong or too few digits is copied unchanged, so decoding does not fail or
    // lose characters.
    EXPECT_EQ(layer::urlDecode("%zz%4"), "%zz%4");
}

}  // namespace
