/*
 * Checks the order in which listeners run, when they may be registered, and what happens when
 * listeners are added, removed or freed while a dispatch is running. The fixture's helper wraps a
 * callback in a listener that first writes a tag to a shared log, so a test reads the sequence of
 * calls from that log and clears it between dispatches. Two rules recur: a removal silences a
 * listener at once, while an addition is counted at once but first runs in a later dispatch. The
 * last test stands outside the fixture, because there the dispatcher itself is destroyed by the
 * callbacks it runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "support/OnDestroy.h"

namespace {

using engine::EventCustom;
using engine::EventDispatcher;
using engine::EventListenerCustom;

// GoogleTest builds a new fixture object for each test, so the dispatcher and the log start empty
// and no listener carries over from one test to the next.
class EventDispatcherTest : public ::testing::Test {
protected:
    // A listener on `event` that logs `tag` and then runs `then`.
    std::shared_ptr<EventListenerCustom> add(const std::string& event, int priority, const std::string& tag,
                                             std::function<void(EventCustom&)> then = {})
    {
        // The tag is logged before `then` runs, so a callback that throws, or removes its own
        // listener, still leaves its mark. `tag` and `then` are captured by value because the
        // arguments are gone by the time of the dispatch.
        auto l = EventListenerCustom::create(event, [this, tag, then](EventCustom& e) {
            calls.push_back(tag);
            if (then) {
                then(e);
            }
        });
        dispatcher.addEventListenerWithFixedPriority(l, priority);
        return l;
    }

    EventDispatcher dispatcher;
    std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, OrdersByPriorityThenRegistration)
{
    // Registered out of order on purpose. Ascending priority gives -1, 1, 3, and ties keep the
    // order of registration: b and f at -1, then c and d at 1, then a at 3. The listener on
    // "other" must be neither called nor counted.
    add("e", 3, "a");
    add("e", -1, "b");
    add("e", 1, "c");
    add("e", 1, "d");
    add("e", -1, "f");
    add("other", 1, "x");
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "f", "c", "d", "a"}));
    EXPECT_EQ(dispatcher.listenerCount("e"), 5u);
    EXPECT_EQ(dispatcher.listenerCount("none"), 0u);
}

TEST_F(EventDispatcherTest, PassesNameAndArguments)
{
    std::string name;
    rt::ValueList args;
    // The event is only borrowed during the call, so the name and arguments are copied out and
    // checked after the dispatch has returned.
    add("e", 1, "a", [&](EventCustom& e) {
        name = e.getEventName();
        args = e.userdata;
    });
    dispatcher.dispatchCustomEvent("e", {rt::Value(7), rt::Value("x")});
    EXPECT_EQ(name, "e");
    // Must be an ASSERT: with fewer than two arguments the indexing below would read past the end.
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(*args[0].integer(), 7);
    EXPECT_EQ(*args[1].text(), "x");
}

TEST_F(EventDispatcherTest, RefusesPriorityZeroNullAndSecondRegistration)
{
    auto l = EventListenerCustom::create("e", [](EventCustom&) {});
    // A refused registration must leave the listener untouched, or the valid one below would be
    // rejected as a second registration.
    EXPECT_THROW(dispatcher.addEventListenerWithFixedPriority(l, 0), std::invalid_argument);
    EXPECT_FALSE(l->isRegistered());
    EXPECT_THROW(dispatcher.addEventListenerWithFixedPriority(nullptr, 1), std::invalid_argument);

    dispatcher.addEventListenerWithFixedPriority(l, 1);
    EXPECT_TRUE(l->isRegistered());
    EXPECT_EQ(l->getFixedPriority(), 1);
    // A registered listener is refused both by the dispatcher that holds it, even at a new
    // priority, and by another one. The count of 1 at the end shows that the failed attempts added
    // nothing.
    EXPECT_THROW(dispatcher.addEventListenerWithFixedPriority(l, 2), std::invalid_argument);
    EventDispatcher other;
    EXPECT_THROW(other.addEventListenerWithFixedPriority(l, 1), std::invalid_argument);
    EXPECT_EQ(dispatcher.listenerCount("e"), 1u);
}

TEST_F(EventDispatcherTest, RemovingAListenerOfAnotherDispatcherDoesNothing)
{
    EventDispatcher other;
    int heard = 0;
    auto l = EventListenerCustom::create("e", [&](EventCustom&) { ++heard; });
    other.addEventListenerWithFixedPriority(l, 1);
    // `dispatcher` does not hold this listener, so it must leave alone the registration that
    // belongs to `other`. Removing null is likewise ignored, whereas adding null throws.
    dispatcher.removeEventListener(l);
    dispatcher.removeEventListener(nullptr);
    EXPECT_TRUE(l->isRegistered());
    other.dispatchCustomEvent("e");
    EXPECT_EQ(heard, 1);
}

TEST_F(EventDispatcherTest, ListenerCanMoveToAnotherDispatcherAfterRemovalOrDestruction)
{
    auto l = EventListenerCustom::create("e", [](EventCustom&) {});
    {
        // `l` outlives this dispatcher, so the dispatcher's destruction has to clear the
        // listener's registered state. Otherwise the listener would count as taken for good and
        // the next registration would throw.
        EventDispatcher shortLived;
        shortLived.addEventListenerWithFixedPriority(l, 1);
    }
    EXPECT_FALSE(l->isRegistered());
    dispatcher.addEventListenerWithFixedPriority(l, 1);
    dispatcher.removeEventListener(l);
    EXPECT_FALSE(l->isRegistered());
    EXPECT_EQ(dispatcher.listenerCount("e"), 0u);
    EXPECT_NO_THROW(dispatcher.addEventListenerWithFixedPriority(l, 1));
}

TEST_F(EventDispatcherTest, RemovalDuringDispatch)
{
    // Both handles are declared before the listeners because the callbacks capture them by
    // reference: they are filled in only when `add` returns, and read only once the dispatch runs.
    std::weak_ptr<EventListenerCustom> selfWeak;
    std::shared_ptr<EventListenerCustom> later;
    add("e", 1, "first");
    // Only the dispatcher holds this one: removing it must not free it while it runs.
    selfWeak = add("e", 2, "self", [&](EventCustom&) { dispatcher.removeEventListener(selfWeak.lock()); });
    // Runs at priority 3 and removes the listener at 4 before its turn, so the dispatch already
    // under way must skip it.
    add("e", 3, "killer", [&](EventCustom&) { dispatcher.removeEventListener(later); });
    later = add("e", 4, "later");

    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "killer"}));
    // `self` is freed by the time the dispatch has returned, as nothing else owned it. `later` is
    // still owned by the test, so its registered state is checked instead. The two left are
    // `first` and `killer`.
    EXPECT_TRUE(selfWeak.expired());
    EXPECT_FALSE(later->isRegistered());
    EXPECT_EQ(dispatcher.listenerCount("e"), 2u);

    calls.clear();
    // `killer` removes `later` a second time here, which must be harmless for a listener that is
    // no longer registered.
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "killer"}));
}

TEST_F(EventDispatcherTest, ListenerAddedDuringDispatchWaitsForTheNextOne)
{
    // Lets only the first dispatch add a listener; without it the second dispatch would register
    // another "new".
    bool added = false;
    add("e", 5, "adder", [&](EventCustom&) {
        if (!added) {
            added = true;
            add("e", 1, "new");  // sorts before the adder
            // The count includes the new listener straight away, although it does not run until
            // the next dispatch.
            EXPECT_EQ(dispatcher.listenerCount("e"), 2u);
        }
    });
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "adder"}));
}

TEST_F(EventDispatcherTest, RemovedAndAddedAgainDuringDispatchIsHeardOnce)
{
    // `target` is registered when the dispatch starts and its turn is still to come. Removing and
    // adding it again makes it a new registration, which has to wait: the first dispatch logs only
    // the juggler, and the second logs the target once, not twice.
    std::shared_ptr<EventListenerCustom> target = add("e", 2, "target");
    bool done = false;
    add("e", 1, "juggler", [&](EventCustom&) {
        if (!done) {
            done = true;
            dispatcher.removeEventListener(target);
            dispatcher.addEventListenerWithFixedPriority(target, 2);
        }
    });
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"juggler"}));
    calls.clear();
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"juggler", "target"}));
}

TEST_F(EventDispatcherTest, AddedThenRemovedDuringDispatchNeverRuns)
{
    add("e", 1, "a", [&](EventCustom&) {
        // The ghost would not run in the first dispatch anyway, having been added during it. The
        // second dispatch is the real check: an addition left waiting after its removal would show
        // up there.
        auto l = add("e", 2, "ghost");
        dispatcher.removeEventListener(l);
        EXPECT_FALSE(l->isRegistered());
    });
    dispatcher.dispatchCustomEvent("e");
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
}

TEST_F(EventDispatcherTest, BulkRemovalDuringDispatch)
{
    // The listener removes itself along with `b` while it is running. Its own call completes, `b`
    // is skipped, and listeners on other events stay, as the count for "g" shows.
    add("e", 1, "a", [&](EventCustom&) { dispatcher.removeCustomEventListeners("e"); });
    add("e", 2, "b");
    add("f", 1, "f", [&](EventCustom&) { dispatcher.removeAllEventListeners(); });
    add("g", 1, "g");

    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(dispatcher.listenerCount("e"), 0u);
    EXPECT_EQ(dispatcher.listenerCount("g"), 1u);

    // Here the callback clears every event, so the dispatch of "g" that follows finds nobody and
    // the log gains only "f".
    dispatcher.dispatchCustomEvent("f");
    dispatcher.dispatchCustomEvent("g");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "f"}));
    EXPECT_EQ(dispatcher.listenerCount("g"), 0u);
}

TEST_F(EventDispatcherTest, DisabledDispatcherAndDisabledListener)
{
    auto a = add("e", 1, "a");
    add("e", 2, "b");
    // Events sent to a disabled dispatcher are dropped, not kept for later: after it is enabled
    // again the log holds a single "b" from the second dispatch.
    dispatcher.setEnabled(false);
    dispatcher.dispatchCustomEvent("e");
    EXPECT_TRUE(calls.empty());

    dispatcher.setEnabled(true);
    // A disabled listener is passed over and does not stop the ones behind it.
    a->setEnabled(false);
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(EventDispatcherTest, StopPropagationSkipsTheRest)
{
    add("e", 1, "a", [](EventCustom& e) { e.stopPropagation(); });
    add("e", 2, "b");
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventDispatcherTest, NestedDispatchDefersChangesToTheOutermost)
{
    std::shared_ptr<EventListenerCustom> outerB;
    // The inner dispatch starts and ends inside a listener of the outer one. `outerB`, removed in
    // the inner dispatch, must be skipped when the outer one resumes, so the end of the inner
    // dispatch must not disturb the outer one's walk through its listeners.
    add("outer", 1, "outerA", [&](EventCustom&) { dispatcher.dispatchCustomEvent("inner"); });
    outerB = add("outer", 2, "outerB");
    add("inner", 1, "inner", [&](EventCustom&) {
        dispatcher.removeEventListener(outerB);
        add("inner", 2, "innerNew");
    });

    dispatcher.dispatchCustomEvent("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outerA", "inner"}));

    calls.clear();
    // The inner listener adds another "innerNew" in this round as well. It too has to wait, so the
    // log shows one "innerNew" and not two.
    dispatcher.dispatchCustomEvent("inner");
    EXPECT_EQ(calls, (std::vector<std::string>{"inner", "innerNew"}));
}

TEST_F(EventDispatcherTest, ThrowingListenerLeavesDispatcherUsable)
{
    std::shared_ptr<EventListenerCustom> doomed;
    bool first = true;
    // Removes one listener and adds another before throwing, so the dispatcher has changes
    // outstanding when the exception passes through it.
    add("e", 1, "thrower", [&](EventCustom&) {
        if (first) {
            first = false;
            dispatcher.removeEventListener(doomed);
            add("e", 3, "late");
            throw std::runtime_error("boom");
        }
    });
    doomed = add("e", 2, "doomed");

    EXPECT_THROW(dispatcher.dispatchCustomEvent("e"), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"thrower"}));
    // The outstanding changes are applied even though the dispatch ended by an exception: `doomed`
    // is gone and "late" is in, which with the thrower makes two.
    EXPECT_EQ(dispatcher.listenerCount("e"), 2u);

    // Added outside any dispatch, so it must run in the very next one. If the exception had left
    // the dispatcher believing it was still dispatching, this listener would be held back.
    add("e", 4, "after");
    calls.clear();
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"thrower", "late", "after"}));
}

using testing_support::OnDestroy;

TEST_F(EventDispatcherTest, DestroyedListenersMayAddAndRemoveListeners)
{
    std::shared_ptr<EventListenerCustom> other;
    // The action is tied to the life of a callback: the object is moved into the closure, so it
    // dies with the listener that owns the closure. It is held by a shared_ptr because
    // std::function needs a callable that can be copied.
    auto removesOther = std::make_shared<OnDestroy>([&] { dispatcher.removeEventListener(other); });
    std::weak_ptr<EventListenerCustom> first
        = add("e", 1, "first", [holder = std::move(removesOther)](EventCustom&) {});
    // Removes the first during the dispatch; the sweep after it frees the first.
    other = add("e", 2, "other", [&](EventCustom&) { dispatcher.removeEventListener(first.lock()); });
    // Both listeners run, and `other` removes `first`. Freeing `first` then destroys its closure,
    // whose action removes `other` while the dispatcher is still cleaning up. Nothing is left, so
    // the second dispatch adds nothing to the log.
    dispatcher.dispatchCustomEvent("e");
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(other->isRegistered());
    EXPECT_EQ(dispatcher.listenerCount("e"), 0u);
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "other"}));

    // Removing all of them frees one that adds another.
    auto addsLate = std::make_shared<OnDestroy>([&] { add("late", 1, "late"); });
    add("e", 1, "adder", [holder = std::move(addsLate)](EventCustom&) {});
    // The registration on "late" is made while the removal is freeing listeners, and must survive
    // it: the count for "e" is 0 and the one for "late" is 1.
    dispatcher.removeAllEventListeners();
    EXPECT_EQ(dispatcher.listenerCount("e"), 0u);
    EXPECT_EQ(dispatcher.listenerCount("late"), 1u);
}

// A dispatcher shared by its users may lose its last owner to a listener or
// to its observer: it lasts until the dispatch that runs them returns.
TEST(SharedEventDispatcher, MayBeDroppedByWhatItRuns)
{
    using engine::Event;
    using engine::Touch;
    using Owner = std::shared_ptr<EventDispatcher>;
    // Captures nothing, so that it converts to the plain function pointer the table holds; two of
    // the cases share it.
    const auto touch = [](EventDispatcher& d) {
        Touch finger(0, {1, 1});
        Touch* const touches[1] = {&finger};
        engine::EventTouch event(engine::EventTouch::EventCode::Began, touches);
        d.dispatchEvent(event);
    };
    // Each case pairs a function that installs a callback with one that sends the matching event.
    // State reaches the callbacks through `owner` and `heard`, which live in the loop body below
    // and so outlast the dispatch.
    const struct {
        const char* callback;
        void (*arm)(Owner& owner, int& heard);
        void (*dispatch)(EventDispatcher& d);
    } cases[] = {
        {"custom listener",
         [](Owner& owner, int& heard) {
             // The owner is dropped first and the captured `heard` is used afterwards. That works
             // only if the dispatcher, and the closure it holds, last until the callback returns.
             auto listener = EventListenerCustom::create("e", [&owner, &heard](EventCustom&) {
                 owner.reset();
                 ++heard;
             });
             owner->addEventListenerWithFixedPriority(listener, 1);
         },
         [](EventDispatcher& d) { d.dispatchCustomEvent("e"); }},
        {"custom-event observer",
         [](Owner& owner, int& heard) {
             // No listener is registered in this case, so the count of 1 also shows that the
             // observer hears events nobody listens to.
             owner->setCustomEventObserver([&owner, &heard](const EventCustom&) {
                 owner.reset();
                 ++heard;
             });
         },
         [](EventDispatcher& d) { d.dispatchCustomEvent("e"); }},
        {"keyboard listener",
         [](Owner& owner, int& heard) {
             auto listener = engine::EventListenerKeyboard::create();
             listener->onKeyReleased = [&owner, &heard](engine::KeyCode, Event&) {
                 owner.reset();
                 ++heard;
             };
             owner->addEventListenerWithFixedPriority(listener, 1);
         },
         [](EventDispatcher& d) {
             // `false` makes this a key release, which is the callback armed above.
             engine::EventKeyboard event(engine::KeyCode::Back, false);
             d.dispatchEvent(event);
         }},
        {"one-by-one touch listener",
         [](Owner& owner, int& heard) {
             auto listener = engine::EventListenerTouchOneByOne::create();
             listener->onTouchBegan = [&owner, &heard](Touch&, Event&) {
                 owner.reset();
                 ++heard;
                 return true;
             };
             owner->addEventListenerWithFixedPriority(listener, 1);
         },
         touch},
        {"all-at-once touch listener",
         [](Owner& owner, int& heard) {
             auto listener = engine::EventListenerTouchAllAtOnce::create();
             listener->onTouchesBegan = [&owner, &heard](std::span<Touch* const>, Event&) {
                 owner.reset();
                 ++heard;
             };
             owner->addEventListenerWithFixedPriority(listener, 1);
         },
         touch},
    };
    for (const auto& c : cases) {
        // Made apart from its count, so that its memory goes with it.
        Owner owner(new EventDispatcher);
        const std::weak_ptr<EventDispatcher> watch = owner;
        // A plain reference, because `owner` becomes null in the middle of the dispatch.
        EventDispatcher& dispatcher = *owner;
        int heard = 0;
        c.arm(owner, heard);
        c.dispatch(dispatcher);
        EXPECT_EQ(heard, 1) << c.callback;
        // Expired right after the dispatch: whatever kept the dispatcher alive during the call
        // must not hold on to it any longer.
        EXPECT_TRUE(watch.expired()) << c.callback;
    }
}

}  // namespace
