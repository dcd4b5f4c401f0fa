// The framework listeners of Controller and Mediator, which behave alike.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controller/Controller.h"
#include "app/managers/ZZFacade.h"
#include "app/mediator/Mediator.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The name each class prints in its messages. A type without its own specialization gets an empty
// tag, so a new entry in Bases needs one here too.
template <class T>
constexpr const char* kTag = "";
template <>
constexpr const char* kTag<layer::Controller> = "Controller";
template <>
constexpr const char* kTag<layer::Mediator> = "Mediator";

template <class T>
class FrameworkListenersTest : public testing_support::LayerTest {
protected:
    // The facade is loaded before a test makes its object, since onFacade and the events go
    // through it.
    FrameworkListenersTest() { rt.require("app.managers.ZZFacade"); }

    std::shared_ptr<T> make() { return std::make_shared<T>(rt); }
    // A callback that records `who` and the event's arguments.
    typename T::EventCallback hear(std::string who)
    {
        // Captures the fixture by pointer and the label by copy. With the label "first" and the
        // arguments 1 and "a", the entry becomes "first 1 a".
        return [this, who](engine::EventCustom& e) {
            std::string entry = who;
            for (const auto& arg : e.userdata)
                entry.append(" ").append(arg.toString());
            heard.push_back(entry);
        };
    }
    std::size_t onFacade(std::string_view name) { return layer::facade(rt)->getEventDispatcher().listenerCount(name); }
    // Builds the expected message for the class under test: for Controller, line("x") gives
    // "<Controller | x".
    std::string line(std::string_view text)
    {
        std::string line = "<";
        line.append(kTag<T>).append(" | ").append(text);
        return line;
    }

    // Entries in the order the callbacks ran, so ElementsAre also checks the order of delivery.
    std::vector<std::string> heard;
};

using Bases = ::testing::Types<layer::Controller, layer::Mediator>;
// Each test below runs once per class. Members need `this->` because the base class depends on the
// type parameter.
TYPED_TEST_SUITE(FrameworkListenersTest, Bases);

TYPED_TEST(FrameworkListenersTest, SecondRegistrationKeepsTheFirstAndUnregisterSilencesTheName)
{
    auto object = this->make();
    object->registerEventListener("E", this->hear("first"));
    object->registerEventListener("E", this->hear("second"));
    // Only the repeated registration prints. The first one is silent.
    EXPECT_THAT(this->lines, ElementsAre(this->line("registerEvent - event(E) be registered.")));
    EXPECT_EQ(this->onFacade("E"), 1u);

    object->dispatchEvent("E", {1, "a"});
    EXPECT_THAT(this->heard, ElementsAre("first 1 a"));

    object->unregisterEventListener("E");
    object->dispatchEvent("E");
    EXPECT_THAT(this->heard, ElementsAre("first 1 a"));
    EXPECT_EQ(this->onFacade("E"), 0u);
    EXPECT_FALSE(object->listensTo("E"));
}

TYPED_TEST(FrameworkListenersTest, TwoObjectsHearOneEvent)
{
    // Only `a` dispatches, yet `b` hears it too, after `a`, because both register on the one
    // facade.
    auto a = this->make();
    auto b = this->make();
    a->registerEventListener("E", this->hear("a"));
    b->registerEventListener("E", this->hear("b"));
    a->dispatchEvent("E", {2});
    EXPECT_THAT(this->heard, ElementsAre("a 2", "b 2"));
}

TYPED_TEST(FrameworkListenersTest, FinalizerRemovesEveryListenerFromTheFacade)
{
    auto object = this->make();
    for (const char* name : {"A", "B", "C"})
        object->registerEventListener(name, this->hear(name));
    // The object outlives its finalizer: dispatching through it is still allowed, it just reaches
    // none of its old callbacks.
    object->finalizer();
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_EQ(this->onFacade(name), 0u) << name;
        EXPECT_FALSE(object->listensTo(name));
        object->dispatchEvent(name);
    }
    EXPECT_THAT(this->heard, IsEmpty());
}

TYPED_TEST(FrameworkListenersTest, EmptyNamesPrintAndBadCallbackFails)
{
    auto object = this->make();
    object->registerEventListener("", this->hear("x"));
    object->unregisterEventListener("");
    // An unknown but non-empty name is ignored silently, so three calls leave just two lines.
    object->unregisterEventListener("never-heard");
    EXPECT_THAT(this->lines,
                ElementsAre(this->line("registerEvent - eventName is empty."),
                            this->line("unregisterEventListener - eventName is empty")));
    EXPECT_EQ(this->onFacade(""), 0u);
    // The null callback is refused by a throw, and the name must not count as listened to
    // afterwards.
    EXPECT_THAT([&] { object->registerEventListener("E", nullptr); },
                ::testing::ThrowsMessage<rt::AssertionError>(
                    this->line("registerEventListener - eventCallback must be a function")));
    EXPECT_FALSE(object->listensTo("E"));
}

TYPED_TEST(FrameworkListenersTest, ListenerOfADestroyedObjectDoesNothing)
{
    auto object = this->make();
    object->registerEventListener("E", this->hear("gone"));
    // The finalizer is not called here; the test just drops its handle. The event then has to be
    // raised on the facade itself, as there is no object left to dispatch through.
    object.reset();
    layer::facade(this->rt)->dispatchCustomEvent("E");
    EXPECT_THAT(this->heard, IsEmpty());
}

}  // namespace
