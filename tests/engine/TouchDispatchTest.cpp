/*
 * Checks how the engine's dispatcher orders, claims, swallows and drops listeners for touches,
 * keys and custom events. Most tests register listeners that append short strings to a log, inject
 * input through the director, and compare the whole log, so a missing, extra or misplaced call
 * fails alike. A scene is already running when a test body starts, because a listener bound to a
 * node hears events only while that node is on stage. The later tests destroy nodes, some inside a
 * dispatch, and watch through weak pointers and destruction callbacks when the listeners are
 * freed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/Engine.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/ListView.h"
#include "support/OnDestroy.h"

namespace {

using engine::Event;
using engine::EventListener;
using engine::EventListenerKeyboard;
using engine::EventListenerTouchAllAtOnce;
using engine::EventListenerTouchOneByOne;
using engine::KeyCode;
using engine::Node;
using engine::Scene;
using engine::Touch;
using engine::Vec2;
using Code = engine::EventTouch::EventCode;
using Log = std::vector<std::string>;
using testing_support::OnDestroy;

class TouchDispatchTest : public ::testing::Test {
protected:
    // GoogleTest calls this before the test body, so nodes put under `scene` are on stage from the
    // moment they are added.
    void SetUp() override { director.runWithScene(scene); }

    // A one-by-one listener that logs "<tag> <phase>" and claims when `claim` says so.
    std::shared_ptr<EventListenerTouchOneByOne> listener(const std::string& tag, bool swallow = false,
                                                         std::function<bool(Touch&)> claim = {})
    {
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, tag, claim](Touch& t, Event&) {
            log.push_back(tag + " began");
            // Calling an empty std::function throws, so `claim` is tested first. Without one the
            // touch is not claimed, and a full tap logs just the began line.
            return claim ? claim(t) : false;
        };
        l->onTouchMoved = [this, tag](Touch&, Event&) { log.push_back(tag + " moved"); };
        l->onTouchEnded = [this, tag](Touch&, Event&) { log.push_back(tag + " ended"); };
        l->onTouchCancelled = [this, tag](Touch&, Event&) { log.push_back(tag + " cancelled"); };
        return l;
    }
    void onNode(const std::shared_ptr<Node>& node, const std::string& tag, bool swallow = false,
                std::function<bool(Touch&)> claim = {})
    {
        dispatcher.addEventListenerWithSceneGraphPriority(listener(tag, swallow, std::move(claim)), node);
    }
    // Siblings with the same `z` are drawn in the order they were added, so the last child made is
    // the front one and hears an event first.
    std::shared_ptr<Node> child(const std::shared_ptr<Node>& parent, int z = 0)
    {
        auto n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    // A keyboard listener that logs `tag` on a press, then runs `then`.
    std::shared_ptr<EventListenerKeyboard> keys(const std::string& tag, std::function<void()> then = {})
    {
        auto l = EventListenerKeyboard::create();
        // The tag is logged before `then` runs, so whatever `then` logs comes after it.
        l->onKeyPressed = [this, tag, then = std::move(then)](KeyCode, Event&) {
            log.push_back(tag);
            if (then) {
                then();
            }
        };
        return l;
    }
    void tap(Vec2 at, int id = 0)
    {
        director.injectTouch(Code::Began, at, id);
        director.injectTouch(Code::Moved, at, id);
        director.injectTouch(Code::Ended, at, id);
    }

    // Declaration order matters: `eng` takes its paths from `dir`, and the two references below
    // are obtained through `eng`. Destruction runs the other way, so the directory outlasts the
    // engine.
    engine_test::ScratchDir dir;
    engine::Engine eng{{dir.path() / "writable", dir.path() / "res", {1280, 720}}};
    engine::Director& director = eng.director();
    engine::EventDispatcher& dispatcher = director.getEventDispatcher();
    std::shared_ptr<Scene> scene = Scene::create();
    Log log;
};

// Fixed priorities below zero come before the node listeners and those above zero after them; in
// between, the node drawn last is asked first. Two listeners on one node keep their order of
// registration, so "b" precedes "b2" although others were registered in between. Nobody claims
// here, so the touch reaches every enabled listener.
TEST_F(TouchDispatchTest, FrontMostNodeFirstBetweenNegativeAndPositivePriorities)
{
    // Drawing order: scene, c (z -1), a, a1 (a's child), b (later sibling of a).
    auto a = child(scene);
    auto a1 = child(a);
    auto b = child(scene);
    auto c = child(scene, -1);
    dispatcher.addEventListenerWithFixedPriority(listener("+3"), 3);
    onNode(a, "a");
    onNode(scene, "scene");
    onNode(b, "b");
    onNode(c, "c");
    dispatcher.addEventListenerWithFixedPriority(listener("-5"), -5);
    onNode(a1, "a1");
    onNode(b, "b2");
    auto off = listener("disabled");
    off->setEnabled(false);
    dispatcher.addEventListenerWithSceneGraphPriority(off, b);

    director.injectTouch(Code::Began, {0, 0});
    EXPECT_EQ(log,
              (Log{"-5 began", "b began", "b2 began", "a1 began", "a began", "c began", "scene began", "+3 began"}));

    // The order follows the scene graph as it is at each touch.
    log.clear();
    // Raising c from z -1 to 5 moves it from sixth to second in the log, without registering its
    // listener again.
    c->setLocalZOrder(5);
    director.injectTouch(Code::Began, {0, 0});
    EXPECT_EQ(log,
              (Log{"-5 began", "c began", "b began", "b2 began", "a1 began", "a began", "scene began", "+3 began"}));
}

// Swallowing works only together with a claim. In the last case the front listener has the swallow
// flag but returns false, so it hears nothing after began, and the back listener gets the whole
// touch.
TEST_F(TouchDispatchTest, SwallowingClaimerHidesTheTouchFromListenersBehind)
{
    const struct {
        const char* name;
        bool frontClaims;
        bool frontSwallows;
        Log expected;
    } cases[] = {
        {"claims and swallows", true, true, {"front began", "front moved", "front ended"}},
        {"claims, no swallow",
         true,
         false,
         {"front began", "back began", "front moved", "back moved", "front ended", "back ended"}},
        {"swallows without claiming", false, true, {"front began", "back began", "back moved", "back ended"}},
    };
    for (const auto& c : cases) {
        dispatcher.removeAllEventListeners();
        log.clear();
        auto back = child(scene);
        auto front = child(scene);
        const bool claims = c.frontClaims;
        onNode(front, "front", c.frontSwallows, [claims](Touch&) { return claims; });
        onNode(back, "back", true, [](Touch&) { return true; });
        tap({1, 1});
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

// Claims are kept per touch id. With touches 1 and 2 down together, the listener follows 1, which
// began at x 50, and hears neither the move nor the cancel of 2, which began at x 150.
TEST_F(TouchDispatchTest, OnlyClaimersHearMovedAndEndedOfTheirTouch)
{
    Vec2 start, previous, location;
    auto node = child(scene);
    auto l = listener("l", false, [](Touch& t) { return t.getLocation().x < 100; });
    l->onTouchMoved = [&](Touch& t, Event&) {
        log.push_back("l moved " + std::to_string(t.getId()));
        start = t.getStartLocation();
        previous = t.getPreviousLocation();
        location = t.getLocation();
    };
    dispatcher.addEventListenerWithSceneGraphPriority(l, node);

    director.injectTouch(Code::Began, {50, 5}, 1);
    director.injectTouch(Code::Began, {150, 5}, 2);  // not claimed
    director.injectTouch(Code::Moved, {60, 6}, 1);
    director.injectTouch(Code::Moved, {160, 6}, 2);
    // A second move is needed to tell the previous location from the start: now the start is {50,
    // 5}, the previous {60, 6} and the current {70, 7}.
    director.injectTouch(Code::Moved, {70, 7}, 1);
    EXPECT_TRUE(l->hasClaimed(1));
    EXPECT_FALSE(l->hasClaimed(2));
    director.injectTouch(Code::Cancelled, {160, 6}, 2);
    director.injectTouch(Code::Ended, {70, 7}, 1);
    director.injectTouch(Code::Moved, {80, 8}, 1);  // the touch is over
    EXPECT_EQ(log, (Log{"l began", "l began", "l moved 1", "l moved 1", "l ended"}));
    EXPECT_EQ(start, (Vec2{50, 5}));
    EXPECT_EQ(previous, (Vec2{60, 6}));
    EXPECT_EQ(location, (Vec2{70, 7}));
    EXPECT_FALSE(l->hasClaimed(1));
}

// Taking a node off the stage only pauses its listeners; destroying the node drops them. The
// difference shows in listenerCount, which is still 1 after the first removal and 0 once the last
// pointer to the node is given up.
TEST_F(TouchDispatchTest, NodeListenersPauseOffStageAndDropWithTheNode)
{
    auto node = child(scene);
    onNode(node, "n", true, [](Touch&) { return true; });
    auto weak = std::weak_ptr<Node>(node);

    // A claimer that leaves the stage mid-touch hears nothing more.
    director.injectTouch(Code::Began, {0, 0});
    node->removeFromParent();
    director.injectTouch(Code::Ended, {0, 0});
    tap({0, 0});
    EXPECT_EQ(log, (Log{"n began"}));
    EXPECT_EQ(dispatcher.listenerCount(EventListenerTouchOneByOne::kListenerId), 1u);

    scene->addChild(node);
    tap({0, 0});
    EXPECT_EQ(log, (Log{"n began", "n began", "n moved", "n ended"}));

    node->removeFromParent();
    node.reset();
    // ASSERT rather than EXPECT: if something else still held the node, the count below would have
    // no meaning.
    ASSERT_TRUE(weak.expired());
    EXPECT_EQ(dispatcher.listenerCount(EventListenerTouchOneByOne::kListenerId), 0u);
    auto other = child(scene);
    onNode(other, "other");
    tap({0, 0});
    EXPECT_EQ(log.back(), "other began");
    EXPECT_EQ(log.size(), 5u);
}

// Removal by target goes across listener types: the touch and the keyboard listener of `node` both
// go, while its sibling's listener stays.
TEST_F(TouchDispatchTest, RemovingATargetDropsAllItsListeners)
{
    auto node = child(scene);
    auto keep = child(scene);
    onNode(node, "n");
    onNode(keep, "keep");
    auto keys = EventListenerKeyboard::create();
    dispatcher.addEventListenerWithSceneGraphPriority(keys, node);
    dispatcher.removeEventListenersForTarget(node);
    EXPECT_FALSE(keys->isRegistered());
    EXPECT_EQ(dispatcher.listenerCount(EventListenerKeyboard::kListenerId), 0u);
    tap({0, 0});
    EXPECT_EQ(log, (Log{"keep began"}));
}

// One-by-one listeners are served first. Touch 1 is claimed and swallowed, so the all-at-once
// listener is not called for it, not even with an empty list; touch 2 is refused and arrives as a
// list of one.
TEST_F(TouchDispatchTest, AllAtOnceListenersGetTouchesNobodySwallowed)
{
    auto node = child(scene);
    auto all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&](std::span<Touch* const> touches, Event&) {
        log.push_back("all began " + std::to_string(touches.size()) + " id " + std::to_string(touches[0]->getId()));
    };
    dispatcher.addEventListenerWithFixedPriority(all, 1);
    onNode(node, "one", true, [](Touch& t) { return t.getId() == 1; });
    director.injectTouch(Code::Began, {0, 0}, 1);
    director.injectTouch(Code::Began, {0, 0}, 2);
    EXPECT_EQ(log, (Log{"one began", "one began", "all began 1 id 2"}));
}

// stopPropagation ends just the current event: the release of Back stops at the front node, but
// the later release of Menu reaches the back one again.
TEST_F(TouchDispatchTest, BackKeyReleaseStoppedByTheFrontNode)
{
    auto back = child(scene);
    auto front = child(scene);
    auto listen = [&](const std::shared_ptr<Node>& node, const std::string& tag, bool stopBackRelease) {
        auto l = EventListenerKeyboard::create();
        l->onKeyPressed = [this, tag](KeyCode k, Event&) { log.push_back(tag + " pressed " + engine::keyCodeName(k)); };
        l->onKeyReleased = [this, tag, stopBackRelease](KeyCode k, Event& e) {
            log.push_back(tag + " released " + engine::keyCodeName(k));
            if (stopBackRelease && k == KeyCode::Back) {
                e.stopPropagation();
            }
        };
        dispatcher.addEventListenerWithSceneGraphPriority(l, node);
    };
    listen(back, "back", false);
    listen(front, "front", true);
    director.injectKey(KeyCode::Back, true);
    director.injectKey(KeyCode::Back, false);
    director.injectKey(KeyCode::Menu, false);
    EXPECT_EQ(log,
              (Log{"front pressed Back", "back pressed Back", "front released Back", "front released Menu",
                   "back released Menu"}));
}

// Custom events follow the stage rule too: the first dispatch finds the node outside the scene and
// is not heard, the second is, so the count is 1.
TEST_F(TouchDispatchTest, CustomListenerOnANodeIsHeardOnlyWhileItRuns)
{
    auto node = Node::create();
    int heard = 0;
    dispatcher.addEventListenerWithSceneGraphPriority(
        engine::EventListenerCustom::create("e", [&](engine::EventCustom&) { ++heard; }), node);
    dispatcher.dispatchCustomEvent("e");
    scene->addChild(node);
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(heard, 1);
}

// The observer runs before the listeners, since "heard/1" precedes "listener", and it also sees an
// event that has no listener. The number after the slash is the size of the event's userdata.
TEST_F(TouchDispatchTest, CustomEventObserverSeesEveryCustomEventWhileEnabled)
{
    std::vector<std::string> seen;
    dispatcher.setCustomEventObserver([&](const engine::EventCustom& e) {
        seen.push_back(e.getEventName() + "/" + std::to_string(e.userdata.size()));
    });
    dispatcher.addEventListenerWithFixedPriority(
        engine::EventListenerCustom::create("heard", [&](engine::EventCustom&) { seen.push_back("listener"); }), 1);
    dispatcher.dispatchCustomEvent("heard", {rt::Value(1)});
    dispatcher.dispatchCustomEvent("unheard");
    director.injectKey(KeyCode::Back, false);
    tap({0, 0});
    dispatcher.setEnabled(false);
    dispatcher.dispatchCustomEvent("while disabled");
    dispatcher.setEnabled(true);
    dispatcher.setCustomEventObserver({});
    dispatcher.dispatchCustomEvent("unobserved");
    EXPECT_EQ(seen, (std::vector<std::string>{"heard/1", "listener", "unheard/0"}));
}

TEST_F(TouchDispatchTest, ADestroyedNodeTakesItsListenersWithIt)
{
    // No event comes after the node goes: its listeners leave at once.
    auto node = child(scene);
    auto keys = EventListenerKeyboard::create();
    auto touches = listener("n");
    dispatcher.addEventListenerWithSceneGraphPriority(keys, node);
    dispatcher.addEventListenerWithSceneGraphPriority(touches, node);
    // Weak pointers are taken before the strong ones are given up. After the two resets the test
    // itself keeps no listener alive, so expiry shows that the engine has let go of them.
    const std::weak_ptr<EventListenerKeyboard> weakKeys = keys;
    const std::weak_ptr<EventListenerTouchOneByOne> weakTouches = touches;
    keys.reset();
    touches.reset();
    node->removeFromParent();
    node.reset();
    EXPECT_TRUE(weakKeys.expired());
    EXPECT_TRUE(weakTouches.expired());

    // Dropped by its own listener during a dispatch: the listener lives until
    // the dispatch ends, then goes; the others still hear the next key.
    auto popup = child(scene);
    auto other = child(scene);
    auto own = EventListenerKeyboard::create();
    // `popup` is captured by reference, so the reset inside gives up the test's own pointer; a
    // copy in the lambda would keep the node alive for as long as its listener.
    own->onKeyPressed = [this, &popup](KeyCode, Event&) {
        log.push_back("popup");
        popup->removeFromParent();
        popup.reset();
    };
    auto stays = EventListenerKeyboard::create();
    stays->onKeyPressed = [this](KeyCode, Event&) { log.push_back("other"); };
    dispatcher.addEventListenerWithSceneGraphPriority(own, popup);
    dispatcher.addEventListenerWithSceneGraphPriority(stays, other);
    const std::weak_ptr<EventListenerKeyboard> weakOwn = own;
    own.reset();
    director.injectKey(KeyCode::Back, true);
    EXPECT_TRUE(weakOwn.expired());
    director.injectKey(KeyCode::Back, true);
    EXPECT_EQ(log, (Log{"other", "popup", "other"}));  // front-most first
}

// Here the dispatcher goes before the node. `local` dies at the end of the inner block, so
// destroying the node afterwards must pass over it and still drop the listener registered with the
// fixture's dispatcher, which leaves a count of 0.
TEST_F(TouchDispatchTest, ANodeMayOutliveTheDispatcherOfItsListeners)
{
    auto node = Node::create();
    {
        engine::EventDispatcher local;
        local.addEventListenerWithSceneGraphPriority(EventListenerKeyboard::create(), node);
        // A node may hold listeners of several dispatchers.
        dispatcher.addEventListenerWithSceneGraphPriority(EventListenerKeyboard::create(), node);
    }
    node.reset();
    EXPECT_EQ(dispatcher.listenerCount(EventListenerKeyboard::kListenerId), 0u);
}

TEST_F(TouchDispatchTest, ANodeDroppedByItsOwnListenerWhileOthersAreStillDue)
{
    // The front node's listener drops its node first: the second listener of
    // that node is silent, the ones behind each hear the event once, in order,
    // and the running listener lives until the dispatch ends.
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "key");
        dispatcher.removeAllEventListeners();
        log.clear();
        auto make = [&](const std::string& tag, std::function<void()> then = {}) -> std::shared_ptr<EventListener> {
            if (!touch) {
                return keys(tag, std::move(then));
            }
            auto l = EventListenerTouchOneByOne::create();
            l->onTouchBegan = [this, tag, then = std::move(then)](Touch&, Event&) {
                log.push_back(tag);
                if (then) {
                    then();
                }
                return false;
            };
            return l;
        };
        auto back = child(scene);
        auto mid = child(scene);
        auto doomed = child(scene);
        // Tells whether the callback still exists. The token is moved into `drops`, and `drops` is
        // moved on into the listener, so the closure there ends up with the one strong reference
        // and the weak pointer expires when it is destroyed.
        auto token = std::make_shared<int>();
        const std::weak_ptr<int> weakToken = token;
        auto drops = [this, &doomed, &weakToken, token = std::move(token)] {
            doomed->removeFromParent();
            doomed.reset();
            // Logged after the node is given up: "alive" shows that the closure now running was
            // not destroyed with it.
            log.push_back(weakToken.expired() ? "freed" : "alive");
        };
        dispatcher.addEventListenerWithSceneGraphPriority(make("doomed", std::move(drops)), doomed);
        // Due after the first listener of the same node, when that node no longer exists, so its
        // tag must appear in neither log.
        dispatcher.addEventListenerWithSceneGraphPriority(make("doomed 2"), doomed);
        dispatcher.addEventListenerWithSceneGraphPriority(make("mid"), mid);
        dispatcher.addEventListenerWithSceneGraphPriority(make("back"), back);
        dispatcher.addEventListenerWithFixedPriority(make("+1"), 1);
        auto fire = [&] {
            touch ? director.injectTouch(Code::Began, {0, 0}) : director.injectKey(KeyCode::Back, true);
        };

        fire();
        EXPECT_EQ(log, (Log{"doomed", "alive", "mid", "back", "+1"}));
        EXPECT_TRUE(weakToken.expired());
        log.clear();
        fire();
        EXPECT_EQ(log, (Log{"mid", "back", "+1"}));
    }
}

TEST_F(TouchDispatchTest, ListenersOfANodeMadeAndDroppedInADispatchGoWhenItEnds)
{
    // A click handler makes a widget and drops it: the widget's listener is
    // freed when the dispatch ends. A second one, registered again once the
    // widget is gone and then removed, stays removed.
    bool freed = false;
    bool made = false;
    auto again = keys("again");
    auto handler = keys("handler", [&] {
        if (made) {
            return;
        }
        made = true;
        auto widget = child(scene);
        // The guard lives in the listener's callback, so `freed` turns true when the listener is
        // destroyed, not when the widget is.
        dispatcher.addEventListenerWithSceneGraphPriority(
            keys("widget", [guard = std::make_shared<OnDestroy>([&] { freed = true; })] {}), widget);
        // The test holds `again` itself, so the widget's end unregisters it without freeing it,
        // and it can be registered anew below.
        dispatcher.addEventListenerWithSceneGraphPriority(again, widget);
        widget->removeFromParent();
        widget.reset();
        dispatcher.addEventListenerWithFixedPriority(again, -2);
        dispatcher.removeEventListener(again);
    });
    dispatcher.addEventListenerWithFixedPriority(handler, 1);

    director.injectKey(KeyCode::Back, true);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(again->isRegistered());
    // The one left is the handler; had `again` stayed registered at -2, the second press would
    // have logged it before "handler".
    EXPECT_EQ(dispatcher.listenerCount(EventListenerKeyboard::kListenerId), 1u);
    director.injectKey(KeyCode::Back, true);
    EXPECT_EQ(log, (Log{"handler", "handler"}));
}

TEST_F(TouchDispatchTest, AListenerBackAtAnotherPriorityKeepsTheOrderSorted)
{
    // The probe: L at fixed -2, then the node listeners front to back (B on the
    // front node, A on the back one), then fixed +2. L starts elsewhere and
    // comes back at -2; in a dispatch, a nested key press does not hear it yet.
    std::shared_ptr<EventListenerKeyboard> l;
    std::shared_ptr<Node> holder;
    const struct {
        const char* name;
        std::function<void()> start;
        std::function<void()> comeBack;
        bool inDispatch;
    } cases[] = {
        {"its node destroyed in a dispatch, registered again there",
         [&] {
             holder = child(scene);
             dispatcher.addEventListenerWithSceneGraphPriority(l, holder);
         },
         [&] {
             holder->removeFromParent();
             // Destroying the node ends the registration of `l`, but the test's shared pointer
             // keeps the listener itself, so the next line can register it again.
             holder.reset();
             dispatcher.addEventListenerWithFixedPriority(l, -2);
         },
         true},
        {"its node destroyed with a tree whose teardown registers it again",
         [&] {
             holder = Node::create();
             auto node = child(holder);
             auto sibling = child(holder);
             // The registration hangs on the destruction of the callback, not on its call: as the
             // tree comes down, the guard inside the callback is destroyed and registers `l` at -2
             // in the middle of the teardown.
             sibling->setOnExitCallback([guard = std::make_shared<OnDestroy>(
                                             [&] { dispatcher.addEventListenerWithFixedPriority(l, -2); })] {});
             dispatcher.addEventListenerWithSceneGraphPriority(l, node);
         },
         [&] { holder.reset(); }, false},
        {"fixed +3, removed and registered again in a dispatch",
         [&] { dispatcher.addEventListenerWithFixedPriority(l, 3); },
         [&] {
             dispatcher.removeEventListener(l);
             dispatcher.addEventListenerWithFixedPriority(l, -2);
         },
         true},
    };
    const Log probe{"L", "B", "A", "P+2"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dispatcher.removeAllEventListeners();
        log.clear();
        auto back = child(scene);
        auto front = child(scene);
        l = keys("L");
        dispatcher.addEventListenerWithSceneGraphPriority(keys("A"), back);
        c.start();
        dispatcher.addEventListenerWithSceneGraphPriority(keys("B"), front);
        dispatcher.addEventListenerWithFixedPriority(keys("P+2"), 2);
        Log expected;
        if (c.inDispatch) {
            auto go = engine::EventListenerCustom::create("go", [&](engine::EventCustom&) {
                c.comeBack();
                director.injectKey(KeyCode::Back, true);
            });
            dispatcher.addEventListenerWithFixedPriority(go, 1);
            dispatcher.dispatchCustomEvent("go");
            // `go` refers to variables of this round, so it is taken off as soon as it has run.
            dispatcher.removeEventListener(go);
            expected = {"B", "A", "P+2"};
        } else {
            c.comeBack();
        }
        director.injectKey(KeyCode::Back, true);
        // In the in-dispatch cases the log holds two presses, seven lines in all: B, A, P+2 from
        // the nested one, then L, B, A, P+2. The other case has just the last four.
        expected.insert(expected.end(), probe.begin(), probe.end());
        EXPECT_EQ(log, expected);
        EXPECT_TRUE(l->isRegistered());
    }
}

TEST_F(TouchDispatchTest, ClearedRowsTakeTheirListenersInOneSweep)
{
    // Every row that goes is destroyed before the first of their listeners is
    // freed, one sweep for the whole removal rather than one a row, and all
    // are freed by the time the removal returns; a row held elsewhere keeps
    // its listener.
    const struct {
        const char* name;
        // Puts the rows in a container on the scene, then clears it.
        std::function<void(std::vector<std::shared_ptr<Node>>)> clear;
    } cases[] = {
        {"removeAllChildren",
         [&](std::vector<std::shared_ptr<Node>> rows) {
             auto box = child(scene);
             for (const auto& row : rows) {
                 box->addChild(row);
             }
             // Gives up the references in this vector, so that the box is the last owner of the
             // rows and clearing it destroys them, except for the one the caller holds.
             rows.clear();
             box->removeAllChildren();
         }},
        {"ListView::removeAllItems",
         [&](std::vector<std::shared_ptr<Node>> rows) {
             auto list = engine::ListView::create(director);
             scene->addChild(list);
             for (const auto& row : rows) {
                 list->pushBackCustomItem(row);
             }
             rows.clear();
             list->removeAllItems();
         }},
    };
    constexpr std::size_t kRows = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dispatcher.removeAllEventListeners();
        // The vectors here outlive `kept`, which is declared later: at the end of the round the
        // kept row goes first, and its listener's callback still finds them.
        std::vector<std::weak_ptr<Node>> weakRows;
        std::vector<std::ptrdiff_t> liveAtFree;  // rows alive as each listener is freed
        std::vector<std::shared_ptr<Node>> rows;
        for (std::size_t i = 0; i < kRows; ++i) {
            auto row = engine::Layout::create(director, {100, 10});
            // After this loop step the listener's callback holds the last reference to this
            // object, so its function runs when the listener is freed and notes how many rows are
            // alive then.
            auto noteFree = std::make_shared<OnDestroy>([&] {
                liveAtFree.push_back(std::count_if(weakRows.begin(), weakRows.end(),
                                                   [](const std::weak_ptr<Node>& w) { return !w.expired(); }));
            });
            dispatcher.addEventListenerWithSceneGraphPriority(keys("row", [noteFree] {}), row);
            weakRows.push_back(row);
            rows.push_back(row);
        }
        const std::shared_ptr<Node> kept = rows[1];
        c.clear(std::move(rows));
        // Four listeners are freed and each sees one live row, the kept one. Freeing them row by
        // row would give 4, 3, 2, 1 instead.
        EXPECT_EQ(liveAtFree, std::vector<std::ptrdiff_t>(kRows - 1, 1));
        EXPECT_EQ(dispatcher.listenerCount(EventListenerKeyboard::kListenerId), 1u);
    }
}

}  // namespace
