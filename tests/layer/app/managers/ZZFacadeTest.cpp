/*
 * Drives the facade's event functions against a real engine, host and runtime. The facade has a
 * dispatcher of its own and also reaches the engine-wide one. Behaviour common to the two is
 * written once and run for both through a table of member pointers, while plain tests cover their
 * separation, the finalizer, the random seed and the module's global. The fixture redirects the
 * console into a vector before it loads the facade module, so diagnostics can be compared.
 */
#include "app/managers/ZZFacade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "host/Host.h"
#include "layer/catalogue.h"
#include "runtime/Error.h"

namespace {

using layer::ZZFacade;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Owns a new directory for one test and removes it with its contents at the end.
struct TempDir {
    TempDir()
    {
        // mkdtemp writes the final name over the six X characters, so it needs a writable string,
        // and the path is taken from it afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "zzfacade-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir()
    {
        // The overload with an error code is used so that a failed removal doesn't throw out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// One of the two dispatchers, through the facade's operations on it.
struct Side {
    const char* name;
    // The member pointers let one test body run against either dispatcher; they are applied to the
    // fixture's facade through GetParam().
    engine::EventDispatcher& (ZZFacade::*dispatcher)() const;
    void (ZZFacade::*setEnabled)(bool);
    void (ZZFacade::*add)(const std::shared_ptr<engine::EventListener>&);
    std::shared_ptr<engine::EventListenerCustom> (ZZFacade::*addCustom)(std::string_view,
                                                                        engine::EventListenerCustom::Callback);
    void (ZZFacade::*remove)(const std::shared_ptr<engine::EventListener>&);
    void (ZZFacade::*dispatch)(engine::Event&);
    void (ZZFacade::*dispatchCustom)(std::string, rt::ValueList);
    // The two names appear inside the diagnostic lines, so the null listener test can build the
    // text it expects.
    const char* addName;
    const char* removeName;
};

// GoogleTest finds this overload by argument lookup and prints the short name in place of the
// struct's raw bytes.
void PrintTo(const Side& side, std::ostream* os) { *os << side.name; }

// The initialisers follow the field order of Side. add and remove have the same type, so swapping
// those two would still compile.
const Side kOwn{"Own",
                &ZZFacade::getEventDispatcher,
                &ZZFacade::setEventDispatcherEnabled,
                &ZZFacade::addEventListener,
                &ZZFacade::addCustomEventListener,
                &ZZFacade::removeEventListener,
                &ZZFacade::dispatchEvent,
                &ZZFacade::dispatchCustomEvent,
                "addEventListener",
                "removeEventListener"};
const Side kGlobal{"Global",
                   &ZZFacade::getGlobalEventDispatcher,
                   &ZZFacade::setGlobalEventDispatcherEnabled,
                   &ZZFacade::addGlobalEventListener,
                   &ZZFacade::addGlobalCustomEventListener,
                   &ZZFacade::removeGlobalEventListener,
                   &ZZFacade::dispatchGlobalEvent,
                   &ZZFacade::dispatchGlobalCustomEvent,
                   "addGlobalEventListener",
                   "removeGlobalEventListener"};

// Not derived from testing::Test, so that a plain and a parameterised fixture can both build on
// it.
class FacadeFixture {
protected:
    FacadeFixture()
    {
        // The sink goes in before the require, so lines printed while the facade loads are caught
        // as well.
        engine_.console().setSink([this](std::string_view line) { lines_.emplace_back(line); });
        rt_.require("app.managers.ZZFacade");
        facade_ = layer::facade(rt_);
    }

    // Declaration order matters: engine_ takes the directory's path and rt_ takes engine_ and
    // host_. Destruction runs backwards, so the facade pointer is released first and the directory
    // is removed last.
    TempDir dir_;
    engine::Engine engine_{engine::EngineConfig{dir_.path, LAYER_RES_DIR}};
    zz::Host host_;
    rt::Runtime rt_{engine_, host_, layer::catalogue()};
    std::vector<std::string> lines_;
    std::shared_ptr<ZZFacade> facade_;
};

class ZZFacadeTest : public FacadeFixture, public ::testing::Test {};

// Behaviour that both dispatchers share.
class ZZFacadeSideTest : public FacadeFixture, public ::testing::TestWithParam<Side> {
protected:
    ZZFacade& f() { return *facade_; }
    engine::EventDispatcher& dispatcher() { return (f().*GetParam().dispatcher)(); }
    std::shared_ptr<engine::EventListenerCustom> on(std::string_view name, engine::EventListenerCustom::Callback cb)
    {
        return (f().*GetParam().addCustom)(name, std::move(cb));
    }
    // Records the event name under `tag` in `calls_`.
    std::shared_ptr<engine::EventListenerCustom> record(std::string_view name, std::string tag)
    {
        // The tag is stored, not the event's own name, so two listeners of "E" can be told apart.
        return on(name, [this, tag = std::move(tag)](engine::EventCustom&) { calls_.push_back(tag); });
    }
    void raise(std::string name, rt::ValueList args = {})
    {
        (f().*GetParam().dispatchCustom)(std::move(name), std::move(args));
    }
    void setEnabled(bool enabled) { (f().*GetParam().setEnabled)(enabled); }

    std::vector<std::string> calls_;
};

TEST_P(ZZFacadeSideTest, UserdataHoldsTheArgumentsInOrder)
{
    std::vector<std::pair<std::string, rt::ValueList>> heard;
    // Copies name and arguments out, as the event object need not outlive its dispatch.
    on("E", [&](engine::EventCustom& e) { heard.emplace_back(e.getEventName(), e.userdata); });

    raise("E", {1, "a"});
    raise("E");
    // An event built by the caller takes the other route, dispatch instead of dispatchCustom, and
    // must deliver its arguments just the same.
    engine::EventCustom event("E", {true});
    (f().*GetParam().dispatch)(event);

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].first, "E");
    EXPECT_EQ(heard[0].second, (rt::ValueList{1, "a"}));
    // The number must arrive as an integer, not merely as an equal value.
    EXPECT_TRUE(heard[0].second[0].isInteger());
    EXPECT_THAT(heard[1].second, IsEmpty());
    EXPECT_EQ(heard[2].second, (rt::ValueList{true}));
}

TEST_P(ZZFacadeSideTest, ListenersRunAtPriorityOneInRegistrationOrder)
{
    auto first = record("E", "first");
    auto second = record("E", "second");
    // Made outside the facade and added through the plain add function, which must also give
    // priority 1 and keep the order of registration.
    auto third = engine::EventListenerCustom::create("E", [&](engine::EventCustom&) { calls_.push_back("third"); });
    (f().*GetParam().add)(third);

    raise("E");

    EXPECT_THAT(calls_, ElementsAre("first", "second", "third"));
    for (const auto& listener : {std::static_pointer_cast<engine::EventListener>(first),
                                 std::static_pointer_cast<engine::EventListener>(second),
                                 std::static_pointer_cast<engine::EventListener>(third)})
        EXPECT_EQ(listener->getFixedPriority(), 1);
}

TEST_P(ZZFacadeSideTest, EmptyNameReturnsNullAndAddsNothing)
{
    // DEBUG is set before the listener is added, so it is in force when the diagnostic is printed.
    rt_.setGlobal("DEBUG", 3);
    auto listener = record("", "empty");

    EXPECT_EQ(listener, nullptr);
    EXPECT_EQ(dispatcher().listenerCount(""), 0u);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0], "<ZZFacade | registerEvent -- eventName is empty.");
    // Raising an event with an empty name is accepted and reaches no listener.
    raise("");
    EXPECT_THAT(calls_, IsEmpty());
}

TEST_P(ZZFacadeSideTest, EmptyCallbackFailsTheAssertion)
{
    EXPECT_THROW(on("E", {}), rt::AssertionError);
    // The callback is checked before the name: with both empty the call throws, where an empty
    // name alone prints a line and gives null.
    EXPECT_THROW(on("", {}), rt::AssertionError);
    EXPECT_EQ(dispatcher().listenerCount("E"), 0u);
}

TEST_P(ZZFacadeSideTest, DisabledDispatcherDeliversNothingUntilEnabled)
{
    record("E", "heard");

    setEnabled(false);
    raise("E");
    EXPECT_THAT(calls_, IsEmpty());

    // The event raised while disabled is dropped, not queued: after enabling, one raise gives
    // exactly one "heard".
    setEnabled(true);
    raise("E");
    EXPECT_THAT(calls_, ElementsAre("heard"));
}

TEST_P(ZZFacadeSideTest, RemovedListenerHearsNothing)
{
    auto first = record("E", "first");
    auto second = record("E", "second");

    (f().*GetParam().remove)(first);
    raise("E");
    EXPECT_THAT(calls_, ElementsAre("second"));

    (f().*GetParam().remove)(second);
    raise("E");
    EXPECT_THAT(calls_, ElementsAre("second"));
    EXPECT_EQ(dispatcher().listenerCount("E"), 0u);
}

TEST_P(ZZFacadeSideTest, DispatchFromAListenerNests)
{
    // Dispatch is synchronous, so the inner listener has finished before the outer one goes on.
    on("outer", [&](engine::EventCustom&) {
        calls_.push_back("outer begins");
        raise("inner", {2});
        calls_.push_back("outer ends");
    });
    on("inner", [&](engine::EventCustom& e) { calls_.push_back("inner " + e.userdata.at(0).toString()); });

    raise("outer");

    EXPECT_THAT(calls_, ElementsAre("outer begins", "inner 2", "outer ends"));
}

TEST_P(ZZFacadeSideTest, ListenerErrorReachesTheDispatchingCaller)
{
    auto failing = on("E", [](engine::EventCustom&) { throw std::runtime_error("listener failed"); });

    EXPECT_THROW(raise("E"), std::runtime_error);

    (f().*GetParam().remove)(failing);
    // The exception must not leave the dispatcher stuck in its dispatch: once the failing listener
    // is removed, a new one is added and heard.
    record("E", "after");
    raise("E");
    EXPECT_THAT(calls_, ElementsAre("after"));
}

TEST_P(ZZFacadeSideTest, NullListenerPrintsOnlyADiagnosticLine)
{
    record("E", "kept");

    (f().*GetParam().add)(nullptr);
    (f().*GetParam().remove)(nullptr);

    // For the Global side the first expected line reads "<ZZFacade | addGlobalEventListener -
    // listener is not an event listener".
    EXPECT_THAT(
        lines_,
        ElementsAre(std::string("<ZZFacade | ") + GetParam().addName + " - listener is not an event listener",
                    std::string("<ZZFacade | ") + GetParam().removeName + " - listener is not an event listener"));
    EXPECT_EQ(dispatcher().listenerCount("E"), 1u);
}

// Runs the shared tests once per dispatcher. The side's name ends the test name, so it has to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dispatchers, ZZFacadeSideTest, ::testing::Values(kOwn, kGlobal),
                         [](const ::testing::TestParamInfo<Side>& param) { return std::string(param.param.name); });

TEST_F(ZZFacadeTest, OwnAndEngineWideDispatchersDoNotHearEachOther)
{
    std::vector<std::string> calls;
    facade_->addCustomEventListener("E", [&](engine::EventCustom&) { calls.push_back("own"); });
    facade_->addGlobalCustomEventListener("E", [&](engine::EventCustom&) { calls.push_back("global"); });

    facade_->dispatchCustomEvent("E", {1, "a"});
    EXPECT_THAT(calls, ElementsAre("own"));

    calls.clear();
    facade_->dispatchGlobalCustomEvent("E", {1, "a"});
    EXPECT_THAT(calls, ElementsAre("global"));

    calls.clear();
    // Disabling the facade's own dispatcher leaves the engine-wide one running.
    facade_->setEventDispatcherEnabled(false);
    facade_->dispatchGlobalCustomEvent("E");
    EXPECT_THAT(calls, ElementsAre("global"));
    // Compared by address: the global dispatcher is the director's own object, not a copy.
    EXPECT_EQ(&facade_->getGlobalEventDispatcher(), &engine_.director().getEventDispatcher());
    EXPECT_NE(&facade_->getEventDispatcher(), &facade_->getGlobalEventDispatcher());
}

TEST_F(ZZFacadeTest, FinalizerReleasesTheOwnDispatcherOnly)
{
    facade_->finalizer();

    EXPECT_THAT([&] { facade_->getEventDispatcher(); },
                ::testing::ThrowsMessage<rt::AssertionError>(
                    "<ZZFacade | getEventDispatcher - the event dispatcher does not exist"));
    EXPECT_THROW(facade_->setEventDispatcherEnabled(true), rt::AssertionError);
    EXPECT_THROW(facade_->addCustomEventListener("E", [](engine::EventCustom&) {}), rt::AssertionError);
    // The message names dispatchEvent although dispatchCustomEvent was called, so a caller of
    // either sees the same text.
    EXPECT_THAT([&] { facade_->dispatchCustomEvent("E"); },
                ::testing::ThrowsMessage<rt::AssertionError>(
                    "<ZZFacade | dispatchEvent - the event dispatcher does not exist"));

    // The engine-wide functions still work after finalizer(), which gives up the facade's own
    // dispatcher alone.
    int heard = 0;
    facade_->addGlobalCustomEventListener("E", [&](engine::EventCustom&) { ++heard; });
    facade_->dispatchGlobalCustomEvent("E");
    EXPECT_EQ(heard, 1);
}

TEST_F(ZZFacadeTest, FinalizerInsideADispatchLetsTheDispatchFinish)
{
    std::vector<std::string> calls;
    // The first listener finalizes the facade while its dispatch is still running. The dispatcher
    // has to live until that dispatch returns, so "second" is still heard, and only the next
    // dispatch fails.
    facade_->addCustomEventListener("E", [&](engine::EventCustom&) {
        calls.push_back("first");
        facade_->finalizer();
    });
    facade_->addCustomEventListener("E", [&](engine::EventCustom&) { calls.push_back("second"); });

    facade_->dispatchCustomEvent("E");

    EXPECT_THAT(calls, ElementsAre("first", "second"));
    EXPECT_THROW(facade_->dispatchCustomEvent("E"), rt::AssertionError);
}

TEST_F(ZZFacadeTest, CreationSeedsTheRandomGeneratorWithTheCurrentSecond)
{
    auto seconds = [] {
        auto since = std::chrono::system_clock::now().time_since_epoch();
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
    };
    // The clock is read before and after the creation, as the second may change in between.
    const std::uint32_t before = seconds();
    // A new facade is made because the one from the fixture was seeded at a moment this test
    // didn't record.
    ZZFacade fresh(rt_);
    const std::uint32_t after = seconds();
    const auto draw = rt_.random()();

    bool matched = false;
    // Tries each second in the range as a seed and compares the first draw. With readings of 100
    // and 101, the seeds 100 and 101 are tried and one has to match.
    for (std::uint32_t s = before; s <= after; ++s)
        matched = matched || std::mt19937(s)() == draw;
    EXPECT_TRUE(matched);
}

TEST_F(ZZFacadeTest, LoadingTheModuleAgainKeepsTheFacade)
{
    EXPECT_TRUE(rt_.global("ZZFacade").isObject());

    // A repeated require keeps the facade, and so does running the module again after an unload,
    // because the global is still set.
    rt_.require("app.managers.ZZFacade");
    EXPECT_EQ(layer::facade(rt_), facade_);

    rt_.unload("app.managers.ZZFacade");
    rt_.require("app.managers.ZZFacade");
    EXPECT_EQ(layer::facade(rt_), facade_);
}

TEST_F(ZZFacadeTest, AccessorFailsWithoutTheGlobal)
{
    rt_.removeGlobal("ZZFacade");
    EXPECT_THROW(layer::facade(rt_), rt::AssertionError);
}

}  // namespace
