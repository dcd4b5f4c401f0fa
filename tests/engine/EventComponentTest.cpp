/*
 * Checks in which order the listeners of a named event are called, and what happens when one of
 * them removes, adds, throws or stops in the middle of a dispatch. The fixture's helpers register
 * listeners that write a label to a shared record and dispatch an event by name; the tests then
 * read the record.
 */
#include "engine/EventComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Error.h"

namespace {

using engine::EventComponent;
using engine::EventCustom;
using ::testing::ElementsAre;

class EventComponentTest : public ::testing::Test {
protected:
    EventComponent::ListenerId listen(const std::string& name, const std::string& who)
    {
        return events.addEventListener(name, [this, who](EventCustom&) { heard.push_back(who); });
    }
    void dispatch(const std::string& name)
    {
        EventCustom event(name);
        events.dispatchEvent(event);
    }

    EventComponent events;
    std::vector<std::string> heard;
};

TEST_F(EventComponentTest, CallsTheListenersOfTheNameInOrderWithTheEvent)
{
    listen("a", "first");
    listen("b", "other");
    events.addEventListener("a", [this](EventCustom& e) { heard.push_back(e.userdata.at(0).toString()); });
    listen("a", "third");

    EventCustom event("a", {7});
    events.dispatchEvent(event);
    EXPECT_THAT(heard, ElementsAre("first", "7", "third"));
}

TEST_F(EventComponentTest, RemovalDuringDispatchIsSound)
{
    // Declared ahead and captured by reference, since an id is known only after its listener is
    // registered; both are set by the time the callback reads them.
    EventComponent::ListenerId self = 0, later = 0;
    self = events.addEventListener("a", [&](EventCustom&) {
        heard.push_back("self");
        events.removeEventListener(self);
        // later was registered when this dispatch began but has not had its turn, so it must be
        // skipped, while kept, standing between the two, must still be called.
        events.removeEventListener(later);
    });
    listen("a", "kept");
    later = listen("a", "later");

    dispatch("a");
    EXPECT_THAT(heard, ElementsAre("self", "kept"));
    EXPECT_EQ(events.listenerCount("a"), 1u);
    dispatch("a");
    EXPECT_THAT(heard, ElementsAre("self", "kept", "kept"));
}

TEST_F(EventComponentTest, ListenerAddedDuringDispatchHearsOnlyLaterEvents)
{
    events.addEventListener("a", [this](EventCustom&) {
        // True on the first call only; without this check the second dispatch would add another
        // listener.
        if (heard.empty())
            listen("a", "added");
        heard.push_back("adder");
    });
    dispatch("a");
    EXPECT_THAT(heard, ElementsAre("adder"));
    dispatch("a");
    EXPECT_THAT(heard, ElementsAre("adder", "adder", "added"));
}

TEST_F(EventComponentTest, ErrorEndsTheDispatchAndLeavesTheComponentUsable)
{
    EventComponent::ListenerId thrower = 0;
    thrower = events.addEventListener("a", [&](EventCustom&) {
        // Removing itself before it throws lets the second dispatch get as far as "after", the one
        // listener still counted.
        events.removeEventListener(thrower);
        throw std::runtime_error("boom");
    });
    listen("a", "after");

    EXPECT_THROW(dispatch("a"), std::runtime_error);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(events.listenerCount("a"), 1u);
    dispatch("a");
    EXPECT_THAT(heard, ElementsAre("after"));
}

TEST_F(EventComponentTest, StopPropagationAndEmptyListener)
{
    events.addEventListener("a", [this](EventCustom& e) {
        heard.push_back("stopper");
        e.stopPropagation();
    });
    listen("a", "never");
    dispatch("a");
    EXPECT_THAT(heard, ElementsAre("stopper"));

    // A null listener is refused at registration, not when an event reaches it.
    EXPECT_THROW(events.addEventListener("a", nullptr), rt::AssertionError);
}

}  // namespace
