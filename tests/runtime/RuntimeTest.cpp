/*
 * Tests module loading, the require hook, globals, error traces, value conversions and random
 * draws. The fixture adds two small modules to its runtime's catalogue, and the tests observe
 * through their results when a loader runs and when a cached value is returned. Error tests read
 * both the message and the trace of the frames that were open where the error arose. The ValueTest
 * cases work on values and tables alone and need no runtime.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

// GoogleTest builds a new fixture for each test, so modules loaded, globals set and the load count
// in one test do not reach the next.
class RuntimeTest : public testing_support::LayerTest {
protected:
    RuntimeTest()
    {
        // The module's value is the number of times its loader has run: a second 1 means the
        // cached result came back, a 2 means a fresh load.
        rt.catalogue().push_back({"test.counter", [this](rt::Runtime&) {
                                      ++loads;
                                      return rt::Value(static_cast<std::int64_t>(loads));
                                  }});
        rt.catalogue().push_back({"test.empty", [](rt::Runtime&) { return rt::Value(); }});
    }
    int loads = 0;
};

TEST_F(RuntimeTest, RequireLoadsOnceUntilUnloaded)
{
    EXPECT_EQ(*rt.require("test.counter").integer(), 1);
    EXPECT_EQ(*rt.require("test.counter").integer(), 1);
    EXPECT_TRUE(rt.isLoaded("test.counter"));
    rt.unload("test.counter");
    EXPECT_FALSE(rt.isLoaded("test.counter"));
    EXPECT_EQ(*rt.require("test.counter").integer(), 2);
}

TEST_F(RuntimeTest, ModuleWithoutResultCachesTrue) { EXPECT_EQ(rt.require("test.empty"), rt::Value(true)); }

TEST_F(RuntimeTest, UnknownModuleFailsWithItsName)
{
    EXPECT_FALSE(rt.inCatalogue("no.such"));
    // A try block gives access to the message, which EXPECT_THROW would not; FAIL() covers the
    // case where require() returns normally.
    try {
        rt.require("no.such");
        FAIL() << "no error";
    } catch (const rt::AssertionError& e) {
        EXPECT_STREQ(e.what(), "module 'no.such' not found");
    }
}

TEST_F(RuntimeTest, HookSeesEveryRequestIncludingRepeats)
{
    std::vector<std::string> seen;
    // The name arrives as a view, so a std::string copy is stored for the comparison after the
    // calls. The second request is reported although the module is already loaded.
    rt.setRequireHook([&](std::string_view name) { seen.emplace_back(name); });
    rt.require("test.counter");
    rt.require("test.counter");
    EXPECT_EQ(seen, (std::vector<std::string>{"test.counter", "test.counter"}));
}

// The loader hook or a global function replaces itself, then reads what it
// captured: the captures live until its call returns, and it runs once.
TEST_F(RuntimeTest, ACallbackThatReplacesItselfKeepsItsCapturesForTheCall)
{
    using Lines = std::vector<std::string>;
    // Longer than a string holds in itself, so that it lives on the heap.
    static const std::string kCapture = "a capture of the one-shot callback";
    // The lambdas in this table convert to plain function pointers only because they capture
    // nothing, so the runtime and the list are passed as arguments.
    const struct {
        const char* place;
        void (*run)(rt::Runtime& runtime, Lines& heard);
    } cases[] = {
        {"loader hook",
         [](rt::Runtime& runtime, Lines& heard) {
             runtime.setRequireHook([&runtime, &heard, text = kCapture](std::string_view) {
                 // Replacing the hook comes before reading text on purpose: the read is valid only
                 // if the runtime keeps the running callable alive until it returns.
                 runtime.setRequireHook(nullptr);
                 heard.push_back(text);
             });
             runtime.require("test.empty");
             // By now the hook is gone, so this request must add nothing to heard.
             runtime.require("test.empty");
         }},
        {"global function",
         [](rt::Runtime& runtime, Lines& heard) {
             runtime.setGlobal("once", rt::Function([&runtime, &heard, text = kCapture](const rt::ValueList&) {
                                   runtime.removeGlobal("once");
                                   heard.push_back(text);
                                   return rt::ValueList{};
                               }));
             runtime.global("once").call();
             EXPECT_FALSE(runtime.hasGlobal("once"));
         }},
    };
    for (const auto& c : cases) {
        Lines heard;
        c.run(rt, heard);
        // Exactly one line is expected: a second would mean the callback was still installed, and
        // different text would mean its captures had not survived.
        EXPECT_EQ(heard, Lines{kCapture}) << c.place;
    }
}

TEST_F(RuntimeTest, GlobalsSetReadAndRemove)
{
    EXPECT_TRUE(rt.global("X").isNil());
    rt.setGlobal("X", 4);
    EXPECT_EQ(rt.global("X"), rt::Value(4));
    // Storing nil amounts to removal: the name is no longer known, rather than known with a nil
    // value.
    rt.setGlobal("X", rt::Value());
    EXPECT_FALSE(rt.hasGlobal("X"));
}

TEST_F(RuntimeTest, AssertionTraceNamesThrowSiteAndOpenFrames)
{
    rt.catalogue().push_back({"test.failing", [](rt::Runtime&) -> rt::Value {
                                  rt::check(false, "boom");
                                  return {};
                              }});
    try {
        rt.require("test.failing");
        FAIL() << "no error";
    } catch (const rt::AssertionError& e) {
        EXPECT_STREQ(e.what(), "boom");
        // rfind() with position 0 tests for a prefix. The comparison stops at the colon, so the
        // line number of the throw may change without breaking the test.
        EXPECT_EQ(e.trace().rfind("stack traceback:\n\tRuntimeTest.cpp:", 0), 0u) << e.trace();
        EXPECT_NE(e.trace().find("in module 'test.failing'"), std::string::npos) << e.trace();
    }
    // A loader that throws leaves nothing in the cache.
    EXPECT_FALSE(rt.isLoaded("test.failing"));
}

// What a handler sees of an error of any type: the frames open where it arose.
TEST_F(RuntimeTest, TraceOfAnyErrorNamesTheFramesWhereItArose)
{
    rt.catalogue().push_back({"test.outer", [](rt::Runtime& r) { return r.require("test.inner"); }});
    rt.catalogue().push_back({"test.inner", [](rt::Runtime&) -> rt::Value { throw std::invalid_argument("bad"); }});
    // The first error passes through the frame 'quiet' and is caught inside the module. The trace
    // of the second must not name that frame.
    rt.catalogue().push_back({"test.handled", [](rt::Runtime&) -> rt::Value {
                                  try {
                                      rt::inFrame("function", "quiet", [] { throw std::out_of_range("first"); });
                                  } catch (const std::exception&) {}
                                  throw std::length_error("second");
                              }});
    const auto traceOfRequire = [this](const char* name) {
        try {
            // Unwinding has left this frame before the handler below runs, so a trace that names
            // 'caller' must have been recorded earlier and not read from the frames still open.
            rt::inFrame("function", "caller", [&] { rt.require(name); });
        } catch (const std::exception& e) {
            // Both forms are taken inside the handler, because std::current_exception() is null
            // once no exception is being handled.
            return std::pair{rt::traceOf(e), rt::traceOf(std::current_exception())};
        }
        return std::pair{std::string("nothing thrown"), std::string()};
    };

    const auto [outer, outerByPointer] = traceOfRequire("test.outer");
    EXPECT_EQ(outer, "stack traceback:\n\tin module 'test.inner'\n\tin module 'test.outer'\n\tin function 'caller'");
    EXPECT_EQ(outerByPointer, outer);
    EXPECT_EQ(traceOfRequire("test.handled").first,
              "stack traceback:\n\tin module 'test.handled'\n\tin function 'caller'")
        << "an error caught on the way keeps its trace to itself";

    // An error that left no frame: the frames open now, no line of the handler's.
    rt::TraceFrame open("function", "open");
    try {
        throw std::runtime_error("here");
    } catch (const std::exception& e) {
        EXPECT_EQ(rt::traceOf(e), "stack traceback:\n\tin function 'open'");
    }
    try {
        // An int is no std::exception, so its trace can be asked for only through the exception
        // pointer.
        rt::inFrame("timer", "t", [] { throw 42; });
    } catch (...) {
        EXPECT_EQ(rt::traceOf(std::current_exception()), "stack traceback:\n\tin timer 't'\n\tin function 'open'");
    }
    const rt::AssertionError assertion("own");
    EXPECT_EQ(rt::traceOf(assertion), assertion.trace());
}

TEST(ValueTest, NumbersCompareAcrossKindsAndTextStaysText)
{
    EXPECT_EQ(rt::Value(4), rt::Value(4.0));
    EXPECT_FALSE(rt::Value(4) == rt::Value("4"));
    EXPECT_EQ(rt::Value(1.5).toString(), "1.5");
    EXPECT_EQ(rt::Value(-3).toString(), "-3");
    EXPECT_EQ(rt::Value().toString(), "nil");
    EXPECT_FALSE(rt::Value(false).truthy());
    // Zero counts as true, unlike in C++, while false does not.
    EXPECT_TRUE(rt::Value(0).truthy());
}

TEST(ValueTest, TurnedIntoANumber)
{
    // Surrounding white space, a sign and hexadecimal are accepted: 0x1F gives 16 + 15 = 31. Words
    // that strtod would take, such as "inf" and "nan", give no number, nor does 1e999, which
    // exceeds the range of a double. Booleans, nil and tables are not converted.
    const struct {
        rt::Value value;
        std::optional<double> number;
    } cases[] = {
        {2, 2.0},
        {2.5, 2.5},
        {"2", 2.0},
        {" \t2\n", 2.0},
        {"-1.5", -1.5},
        {"+3", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e2", 100.0},
        {"0x1F", 31.0},
        {"-0X10", -16.0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"2s", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"--2", std::nullopt},
        {"0x", std::nullopt},
        {"1e999", std::nullopt},
        {true, std::nullopt},
        {rt::Value(), std::nullopt},
        {rt::Table::make(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString());
        EXPECT_EQ(rt::toNumber(c.value), c.number);
    }
}

TEST(ValueTest, TableReadsAbsentAsNil)
{
    // List positions count from 1, so 0 and 3 both lie outside this list of two and read as nil
    // instead of failing.
    auto t = rt::Table::makeList({1, "a"});
    EXPECT_EQ(t->at(1), rt::Value(1));
    EXPECT_EQ(t->at(2), rt::Value("a"));
    EXPECT_TRUE(t->at(0).isNil());
    EXPECT_TRUE(t->at(3).isNil());
    t->set("k", 2);
    EXPECT_EQ(t->get("k"), rt::Value(2));
    t->set("k", rt::Value());
    EXPECT_TRUE(t->get("k").isNil());
    // Setting nil removed the key itself; an entry holding nil would leave the map non-empty.
    EXPECT_TRUE(t->fields.empty());
}

TEST(ValueTest, CallingANonFunctionFails)
{
    EXPECT_THROW(rt::Value(3).call(), rt::AssertionError);
    // The function returns the number of its arguments, so two arguments passed in give 2 as the
    // first result.
    rt::Value f(rt::Function([](const rt::ValueList& a) { return rt::ValueList{a.size()}; }));
    EXPECT_EQ(f.call({1, 2}).at(0), rt::Value(2));
}

}  // namespace

namespace {

TEST_F(RuntimeTest, RandomDrawsStayInTheirRangeAndRepeatWithTheSeed)
{
    auto draws = [&] {
        std::vector<double> out;
        for (int i = 0; i < 200; ++i) {
            const std::int64_t k = rt.randomInteger(1, 3);
            EXPECT_GE(k, 1);
            EXPECT_LE(k, 3);
            const double x = rt.randomNumber();
            EXPECT_GE(x, 0.0);
            EXPECT_LT(x, 1.0);
            // Since x is below 1, the sum keeps both draws apart: 3.25 can only be k = 3 and x =
            // 0.25. One vector thus compares integers and fractions together.
            out.push_back(static_cast<double>(k) + x);
        }
        return out;
    };
    rt.seedRandom(7);
    const auto first = draws();
    rt.seedRandom(7);
    EXPECT_EQ(draws(), first);
    // Both bounds are inclusive, so equal bounds leave one possible result, while a lower bound
    // above the upper one is an error.
    EXPECT_EQ(rt.randomInteger(5, 5), 5);
    EXPECT_THROW(rt.randomInteger(2, 1), rt::AssertionError);
}

}  // namespace
