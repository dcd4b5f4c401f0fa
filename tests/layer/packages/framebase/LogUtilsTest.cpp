/*
 * Checks the logging functions against two outputs, the printed `lines` and the log file, and a
 * third, the upload to a log server. The DEBUG global decides what goes where: most tests start at
 * level 2 from the fixture and raise it to 3 to open the file. Loading the module also looks at an
 * existing log file, so those tests unload and load it again. Uploads are answered by a loopback
 * server and finish only while the engine's frames are pumped.
 */
#include "packages/framebase/LogUtils.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <climits>
#include <cmath>
#include <limits>
#include <mutex>
#include <source_location>

#include "layer/config.h"
#include "layer/packages/framebase/FrameBaseFixture.h"
#include "runtime/Error.h"
#include "support/LoopbackServer.h"

namespace layer::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The rule printed above and below the restart notice in the log file.
const std::string kDashes(52, '-');

using LogTest = FrameBaseTest;

TEST_F(LogTest, CclogOnlyAtLevelThree)
{
    cclog(rt, "value %d", 5);
    // A call with no value at all is accepted and prints "nil" once the level allows it.
    cclog(rt);
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_FALSE(logExists());

    setDebug(3);
    cclog(rt, "value %d, %s, %.2f", 5, std::string("five"), 5.0);
    cclog(rt);
    cclog(rt, 42);
    cclog(rt, 1.5);
    // A lone text is still treated as a format, so "%%" comes out as one percent sign.
    cclog(rt, "100%%");
    EXPECT_THAT(lines, ElementsAre("value 5, five, 5.00", "nil", "42", "1.5", "100%"));
    EXPECT_EQ(logText(), "value 5, five, 5.00\nnil\n42\n1.5\n100%\n");
}

TEST_F(LogTest, DebugLevelIsTheWholePartOfAnyNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Nil, text and NaN give no usable number and fall back to 2. Other numbers lose their
    // fraction towards zero, so 2.9 gives 2 and -0.5 gives 0. Those beyond the range of int stop
    // at its ends, as 1e300 and 2 to the power 40 do at INT_MAX.
    const std::vector<std::pair<rt::Value, int>> cases{
        {rt::Value(), 2},           {rt::Value("3"), 2},          {rt::Value(3), 3},
        {rt::Value(2.9), 2},        {rt::Value(-0.5), 0},         {rt::Value(1e300), INT_MAX},
        {rt::Value(-inf), INT_MIN}, {rt::Value(std::nan("")), 2}, {rt::Value(std::int64_t{1} << 40), INT_MAX},
    };
    for (const auto& [value, level] : cases) {
        rt.setGlobal("DEBUG", value);
        EXPECT_EQ(debugLevel(rt), level) << value.toString();
    }
}

TEST_F(LogTest, DynamicValuesFormatAsTheirKind)
{
    setDebug(3);
    // The kind held in each value has to suit its conversion. A boolean and nil have text forms,
    // so %s takes them.
    cclog(rt, "%d %s %.1f %s %s", rt::Value(7), rt::Value("t"), rt::Value(2.5), rt::Value(true), rt::Value());
    EXPECT_THAT(lines, ElementsAre("7 t 2.5 true nil"));
}

TEST_F(LogTest, FormatMismatchGoesToTheCaller)
{
    setDebug(3);
    EXPECT_THAT([&] { cclog(rt, "%d %d", 1); },
                ::testing::ThrowsMessage<rt::AssertionError>(
                    ::testing::StartsWith("<LogUtils | format - bad argument to format \"%d %d\": ")));
    EXPECT_THROW(cclog(rt, "%d", "text"), rt::AssertionError);
    // The percent sign ends the text with no conversion after it, which is a format error too.
    EXPECT_THROW(cclog(rt, "50%"), rt::AssertionError);
    // flog prints at level 2 as well, so it has to format there and a missing argument still
    // raises.
    setDebug(2);
    try {
        flog(rt, "[ZuZuLog]/error", "%s and %s", "one");
        FAIL() << "no error raised";
    } catch (const rt::AssertionError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("%s and %s"));
    }
    // Formatting comes before output, so a failed call leaves no partial line.
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(LogTest, FlogPrintsAtEveryLevelAndWritesAtThree)
{
    flog(rt, "[ZuZuLog]/error", "x");
    EXPECT_THAT(lines, ElementsAre("[ZuZuLog]/error - x"));
    EXPECT_FALSE(logExists());

    setDebug(3);
    // The percent sign in the argument is plain data: the formatted result is not formatted a
    // second time.
    flog(rt, "[ZuZuLog]/error", "%s", "100% done");
    flog(rt, "ui/info", "filtered out");
    // The tag passes the filter, but with no text there is nothing to print or write.
    flog(rt, "[ZuZuLog]/error");
    EXPECT_THAT(lines, ElementsAre("[ZuZuLog]/error - x", "[ZuZuLog]/error - 100% done"));
    // The first "x" is absent because it was logged at level 2, which prints without writing.
    EXPECT_EQ(logText(), "[ZuZuLog]/error - 100% done\n");
}

TEST(LogFilter, Tags)
{
    // The name in brackets is not enough alone: "[ZuZuLog]" fails while "[ZuZuLog]/error" passes.
    // Likewise "net/warning" passes but "warn/x" does not. Both spellings of sqlite pass, at the
    // start of a tag or after a slash.
    const struct {
        std::string_view tag;
        bool passes;
    } cases[] = {
        {"[ZuZuLog]/error", true}, {"net/warning", true}, {"core/fatal", true},  {"battle/x", true},
        {"network/y", true},       {"sqlite/open", true}, {"db/SQLite/x", true}, {"ui/info", false},
        {"game/debug", false},     {"[ZuZuLog]", false},  {"warn/x", false},     {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(passesLogFilter(c.tag), c.passes) << c.tag;
}

TEST_F(LogTest, WriteLogFileNeedsWriteLogAndLevelThree)
{
    writeLogFile(rt, "level two");
    EXPECT_FALSE(logExists());
    setDebug(3);
    config->writeLog = false;
    writeLogFile(rt, "switched off");
    EXPECT_FALSE(logExists());
    config->writeLog = true;
    // With no arguments the text is written as it stands, so a single percent sign is fine here,
    // although cclog raises on one.
    writeLogFile(rt, "50% kept");
    writeLogFile(rt, "n=%d", 3);
    EXPECT_EQ(logText(), "50% kept\nn=3\n");
    // This function writes to the file only and prints nothing.
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(LogTest, LogFileRestartsWhenAboveTheLimitAtLoad)
{
    const struct {
        std::size_t size;
        // The limit is 10240 bytes and is itself allowed: one byte more makes the file start
        // again.
        bool restarts;
    } cases[] = {{10241, true}, {10240, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        lines.clear();
        // The size check runs when the module loads, so it must be unloaded first, and the file
        // and the level must be ready before the require below.
        rt.unload("packages.framebase.LogUtils");
        const std::string old(c.size, 'x');
        writeLog(old);
        setDebug(3);
        rt.require("packages.framebase.LogUtils");
        if (c.restarts) {
            EXPECT_THAT(lines, ElementsAre("[Log Module] logfile is too big, restart from now on : 10241"));
            // The printed notice ends with the old size, while the notice in the file has none.
            // The old content is gone.
            EXPECT_EQ(logText(), kDashes + "\n[Log Module] logfile is too big, restart from now on\n" + kDashes + "\n");
        } else {
            EXPECT_THAT(lines, ElementsAre("[Log Module] Currency log file size is : 10240"));
            // The old text has no final line break, so the appended notice follows its last
            // character directly.
            EXPECT_EQ(logText(), old + "[Log Module] Currency log file size is : 10240\n");
        }
    }
}

TEST_F(LogTest, LogFileUntouchedBelowLevelThreeOrWhenAbsent)
{
    rt.require("packages.framebase.LogUtils");
    EXPECT_FALSE(logExists());
    // At 20000 bytes the file is well over the limit, yet level 2 neither restarts it nor adds a
    // notice.
    const std::string old(20000, 'x');
    writeLog(old);
    rt.unload("packages.framebase.LogUtils");
    rt.require("packages.framebase.LogUtils");
    EXPECT_EQ(logText(), old);
    EXPECT_THAT(lines, IsEmpty());

    std::filesystem::remove(logPath());
    setDebug(3);
    // Even at level 3 a missing file is not created by the check. It appears with the first line
    // written.
    initLogFile(rt);
    EXPECT_FALSE(logExists());
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(LogTest, CcdumpNestedRecord)
{
    auto deeper = rt::Table::make();
    deeper->set("k", 1);
    auto deep = rt::Table::make();
    deep->set("deeper", deeper);
    auto inner = rt::Table::make();
    inner->set("deep", deep);
    // The two list items get the keys 1 and 2 and are dumped first. The named keys follow in
    // alphabetical order, whatever order they were set in.
    auto record = rt::Table::makeList({10, "x"});
    record->set("name", "50%");
    record->set("id", 7);
    record->set("inner", inner);

    ccdump(rt, record, "rec");
    EXPECT_THAT(lines, IsEmpty());

    setDebug(3);
    // Passing the location explicitly lets the test know which line and function the dump header
    // must name.
    const auto here = std::source_location::current();
    // With a nesting limit of 3 the tables "rec", "inner" and "deep" are opened, and the fourth,
    // "deeper", is replaced by a marker.
    ccdump(rt, record, "rec", 3, here);
    ccdump(rt, rt::Value(5));
    // The record gives one header and eleven body lines, and the plain value gives a header and
    // one line: 14 in all.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "dump from: LogUtilsTest.cpp:" + std::to_string(here.line()) + ": in " + here.function_name());
    const std::vector<std::string> body(lines.begin() + 1, lines.begin() + 12);
    EXPECT_THAT(body,
                ElementsAre("- \"rec\" = {", "-     1       = 10", "-     2       = \"x\"", "-     \"id\"    = 7",
                            "-     \"inner\" = {", "-         \"deep\" = {", "-             \"deeper\" = *MAX NESTING*",
                            "-         }", "-     }", "-     \"name\"  = \"50%\"", "- }"));
    EXPECT_THAT(lines[12], ::testing::StartsWith("dump from: LogUtilsTest.cpp:"));
    // A dump without a name falls back to "<var>".
    EXPECT_EQ(lines[13], "- \"<var>\" = 5");
    lines.clear();
    // Text from outside could contain control bytes, quotes or invalid UTF-8. All three are shown
    // as escapes, so the dump stays on one readable line.
    ccdump(rt, rt::Value("\x1b[2J\"q\"\xff"), "from outside");
    EXPECT_EQ(lines.at(1), R"(- "from outside" = "\x1b[2J\"q\"\xff")");
    EXPECT_THAT(logText(), ::testing::HasSubstr("-     \"name\"  = \"50%\"\n"));
}

TEST_F(LogTest, TrackbackAtLevelTwoOnlyPrints)
{
    // The upload switch alone has no effect: below level 3 the report is neither written nor
    // queued for sending.
    config->UploadLog = true;
    EXPECT_EQ(trackback(rt, rt::AssertionError("boom")), "boom");
    EXPECT_THAT(lines, ElementsAre("boom"));
    EXPECT_EQ(engine.http().pending(), 0u);
    EXPECT_FALSE(logExists());
}

TEST_F(LogTest, TrackbackAppendsTheReport)
{
    setDebug(3);
    const rt::AssertionError assertion("boom");
    EXPECT_EQ(trackback(rt, assertion), "boom");
    // The report is the message, then the trace, then an empty line that separates it from the
    // next report.
    EXPECT_EQ(logText(), "SCRIPT ERROR: boom\n" + assertion.trace() + "\n\n");

    // Any other error: the frames where it arose, not the handler's own line.
    std::filesystem::remove(logPath());
    // This module throws while it loads, and the error is not one of the runtime's own, so it
    // carries no trace itself. The expected trace names the module that was loading.
    rt.catalogue().push_back({"test.failing", [](rt::Runtime&) -> rt::Value { throw std::runtime_error("plain"); }});
    try {
        rt.require("test.failing");
    } catch (const std::exception& error) {
        EXPECT_EQ(trackback(rt, error), "plain");
    }
    EXPECT_EQ(logText(), "SCRIPT ERROR: plain\nstack traceback:\n\tin module 'test.failing'\n\n");
    EXPECT_THAT(lines, ElementsAre("boom", "plain"));
    EXPECT_EQ(engine.http().pending(), 0u);
}

TEST_F(LogTest, PublishedHandlerReturnsTheMessage)
{
    rt.require("packages.framebase.frameBaseInitialization");
    EXPECT_TRUE(rt.isLoaded("packages.framebase.LogUtils"));
    // The published handler takes the message as a dynamic value and hands it back as its single
    // result, besides printing it.
    const rt::ValueList result = rt.global("__G__TRACKBACK__").call({"oops"});
    EXPECT_THAT(result, ElementsAre(rt::Value("oops")));
    EXPECT_THAT(lines, ElementsAre("oops"));
}

TEST(FormEncode, SafeCharactersStay)
{
    EXPECT_EQ(formEncode("aZ09-._~"), "aZ09-._~");
    // A space becomes "+", so a real plus sign must be encoded as %2B to stay distinct. The
    // percent sign is encoded for the same reason.
    EXPECT_EQ(formEncode("a b&c=d\n%+"), "a+b%26c%3Dd%0A%25%2B");
    // Text is encoded byte by byte, so this one character gives three groups, one for each of its
    // UTF-8 bytes.
    EXPECT_EQ(formEncode("确"), "%E7%A1%AE");
}

// A loopback server that records the uploads.
class UploadServer : public testing_support::LoopbackServer {
public:
    UploadServer()
    {
        // The handler runs on a server thread while the test reads the list, so both sides take
        // the lock.
        routes().Post("/pHall/LogUpload.action", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            requests_.push_back(req);
            res.set_content("logged", "text/plain");
        });
        routes().Post("/fail", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        routes().Post("/raw", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("\x1b[2Jok\tdone\xff", "text/plain");
        });
    }
    // Stopped before what the handler uses goes.
    ~UploadServer() { stop(); }
    // Returns a copy made under the lock, so the caller can examine it while the server goes on.
    std::vector<httplib::Request> requests() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<httplib::Request> requests_;
};

class UploadTest : public FrameBaseTest {
protected:
    // The start is checked here rather than in the constructor because a fatal assertion needs a
    // function that returns void.
    void SetUp() override { ASSERT_TRUE(server.start()); }

    UploadServer server;
};

TEST_F(UploadTest, TrackbackUploadsTheReportOnce)
{
    setDebug(3);
    config->UploadLog = true;
    config->username = "tester one";
    config->logServerAdress = server.url("/pHall/LogUpload.action");
    const rt::AssertionError error("boom & 100%");
    trackback(rt, error);

    // The request is recorded before its answer gets back to the client. Waiting for the printed
    // answer as well makes sure that the exchange is complete.
    ASSERT_TRUE(pumpUntil([&] { return !server.requests().empty() && printed("logged"); }));
    // Ten further frames give an unwanted second upload time to show up before the requests are
    // counted.
    for (int frame = 0; frame < 10; ++frame)
        rt.engine().director().mainLoop(1 / 60.f);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const httplib::Request& upload = requests.front();
    const std::string report = "SCRIPT ERROR: boom & 100%\n" + error.trace() + "\n";
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    // The body is compared in its encoded form first, then decoded through the server's parser, so
    // that an encoding mistake shows on either side.
    EXPECT_EQ(upload.body, "username=tester+one&info=" + formEncode(report));
    EXPECT_EQ(upload.get_param_value("username"), "tester one");
    EXPECT_EQ(upload.get_param_value("info"), report);
    EXPECT_THAT(lines, ElementsAre("boom & 100%", "logged"));
    // The file has one more line break than the uploaded report.
    EXPECT_EQ(logText(), report + "\n");
}

TEST_F(UploadTest, FailedUploadPrintsItsStatus)
{
    config->logServerAdress = server.url("/fail");
    // Sends at level 2 and without the upload switch: postLog checks neither, so those conditions
    // belong to trackback.
    postLog(rt, "text");
    const std::string status = "xhr.readyState is:\t4\txhr.status is: \t500";
    ASSERT_TRUE(pumpUntil([&] { return printed(status); }));
    EXPECT_THAT(lines, ElementsAre(status));
}

TEST_F(UploadTest, TheServersAnswerIsPrintedEscaped)
{
    config->logServerAdress = server.url("/raw");
    postLog(rt, "text");
    // A raw literal: the tab in the answer is expected as a backslash and a "t", not as a tab
    // character.
    const std::string answer = R"(\x1b[2Jok\tdone\xff)";
    ASSERT_TRUE(pumpUntil([&] { return printed(answer); }));
    EXPECT_THAT(lines, ElementsAre(answer));
}

}  // namespace
}  // namespace layer::testing
