/*
 * Checks the handle that wraps a scene node: sizes, chained setters, world positions, placement
 * beside another node, delayed actions, events and touch handling. The fixture runs a scene in the
 * director, and its helpers build nodes, inject touches and step frames, so effects are seen
 * through the engine itself. Handles are made anew for nearly each call, which works because
 * listeners and waiting actions stay reachable through the node. Placement and clicking are driven
 * by tables of cases, with expected numbers that follow from the sizes stated beside them.
 */
#include "app/utilities/ZZNodeEx.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/managers/ZZFacade.h"
#include "engine/Action.h"
#include "engine/EventListenerTouch.h"
#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using engine::Node;
using engine::Vec2;
using layer::ZZNodeEx;
using Code = engine::EventTouch::EventCode;
using ::testing::ElementsAre;

class ZZNodeExTest : public testing_support::LayerTest {
protected:
    // The utilities are loaded before any handle is made, and the scene must be running for
    // injected touches and frames to reach its nodes.
    ZZNodeExTest()
    {
        rt.require("app.utilities.init");
        engine.director().runWithScene(scene);
    }

    // A node of the given content size, anchored at its centre, under `parent`.
    std::shared_ptr<Node> box(float w, float h, const std::shared_ptr<Node>& parent = nullptr)
    {
        auto n = Node::create();
        n->setContentSize({w, h});
        n->setAnchorPoint({0.5f, 0.5f});
        if (parent)
            parent->addChild(n);
        return n;
    }
    // A node of the given content size in the scene, its lower-left corner at `at`.
    std::shared_ptr<Node> corner(float w, float h, Vec2 at)
    {
        // The anchor is left at the engine's default for a plain node, (0, 0), which makes the
        // position the lower-left corner.
        auto n = Node::create();
        n->setContentSize({w, h});
        n->setPosition(at);
        scene->addChild(n);
        return n;
    }
    // A node in the scene, behind those added later, that claims every touch
    // and counts it in `began`.
    void claimBehind(int& began)
    {
        // The counter is captured by reference and the listener outlives this call, so the
        // caller's variable must live as long as touches are injected.
        ex(box(10, 10, scene)).addTouch({.began = [&began](engine::Touch&, engine::Event&) {
            ++began;
            return true;
        }});
    }
    ZZNodeEx ex(const std::shared_ptr<Node>& node) { return layer::nodeEx(rt, node); }
    void touch(Code code, Vec2 at) { engine.director().injectTouch(code, at); }
    void tap(Vec2 from, Vec2 to)
    {
        touch(Code::Began, from);
        touch(Code::Ended, to);
    }
    void frames(int n)
    {
        // Four frames make one second. 0.25 is exact in binary, so the sums meet delays such as
        // 0.5, 1 and 2 without rounding.
        for (int i = 0; i < n; ++i)
            engine.director().mainLoop(0.25f);
    }

    // Default initialisers run before the constructor's body, so runWithScene already gets a live
    // scene.
    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
};

TEST_F(ZZNodeExTest, SizesCountTheNodesOwnScaleOnlyWhenAsked)
{
    auto parent = box(10, 10, scene);
    parent->setScale(3);  // a parent's scale never counts
    auto n = box(100, 40, parent);
    n->setScaleX(2);
    n->setScaleY(0.5f);

    // The scaled width is 100 * 2 = 200 and its half 100; the scaled height is 40 * 0.5 = 20 and
    // its half 10. Without the flag the node's scale is left out.
    EXPECT_FLOAT_EQ(ex(n).width(), 100);
    EXPECT_FLOAT_EQ(ex(n).width(true), 200);
    EXPECT_FLOAT_EQ(ex(n).width2(true), 100);
    EXPECT_FLOAT_EQ(ex(n).width2(), 50);
    EXPECT_FLOAT_EQ(ex(n).height(), 40);
    EXPECT_FLOAT_EQ(ex(n).height(true), 20);
    EXPECT_FLOAT_EQ(ex(n).height2(true), 10);
    // The rectangle starts at (0, 0) and ignores scale and position, as it is in the node's own
    // space; the click test relies on the same rectangle.
    EXPECT_EQ(ex(n).rect(), engine::Rect(0, 0, 100, 40));
    EXPECT_EQ(ex(n).size(), (engine::Size{100, 40}));
}

TEST_F(ZZNodeExTest, SettersChainAndScaleIgnoresValuesThatAreNotNumbers)
{
    auto n = box(10, 10, scene);
    ZZNodeEx handle = ex(n);
    // x becomes 5 + 1 + 2 = 8 and y becomes 6 + 1 - 3 = 4, since the offsets add to the current
    // position.
    ZZNodeEx& same = handle.scale(2).posX(5).posY(6).offset(1, 1).offsetX(2).offsetY(-3).visible(false);
    // Comparing addresses shows that the setters return the handle itself and not a copy.
    EXPECT_EQ(&same, &handle);
    EXPECT_FLOAT_EQ(handle.scale(), 2);
    EXPECT_EQ(n->getPosition(), (Vec2{8, 4}));
    EXPECT_FALSE(handle.visible());

    // Text is ignored here even if it reads as a number, yet the chain goes on. playActionDelay
    // differs: it accepts numeric text.
    EXPECT_EQ(&handle.scale(rt::Value("3")), &handle);
    EXPECT_FLOAT_EQ(n->getScale(), 2);
    handle.scale(rt::Value(1.5));
    EXPECT_FLOAT_EQ(n->getScale(), 1.5f);

    handle.scaleX(4).scaleY(5).color({1, 2, 3}).visible(true).pos({7, 8});
    EXPECT_FLOAT_EQ(handle.scaleX(), 4);
    EXPECT_FLOAT_EQ(handle.scaleY(), 5);
    EXPECT_EQ(n->getColor(), (engine::Color3B{1, 2, 3}));
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(handle.pos(), (Vec2{7, 8}));

    // A null node is refused when the handle is made, so the methods can count on having one.
    EXPECT_THROW(ex(nullptr), rt::AssertionError);
}

TEST_F(ZZNodeExTest, WorldPositionsConvertThroughTheParent)
{
    auto parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    scene->addChild(parent);
    auto n = box(10, 10, parent);

    // The parent lies at (100, 50) with scale 2, so x is (140 - 100) / 2 = 20 and y is (70 - 50) /
    // 2 = 10.
    ex(n).posXAbs(140).posYAbs(70);
    EXPECT_EQ(n->getPosition(), (Vec2{20, 10}));
    EXPECT_EQ(ex(n).posAbs(), (Vec2{140, 70}));
    ex(n).posAbs(Vec2{120, 60});
    EXPECT_EQ(n->getPosition(), (Vec2{10, 5}));
    // An absent coordinate keeps its value: x stays 10 while y becomes (150 - 50) / 2 = 50.
    ex(n).posAbs(std::nullopt, 150.0f);
    EXPECT_EQ(n->getPosition(), (Vec2{10, 50}));

    // The node's own space: its lower-left corner lies 5 left and below its position.
    EXPECT_EQ(ex(n).getNodePos({120, 150}), (Vec2{5, 5}));
    // The point (0, 0) of another node, in the node's parent or a given one.
    auto ref = box(4, 4, scene);
    ref->setPosition(102, 52);  // lower-left corner at (100, 50)
    // The reference's corner is the scene point (100, 50), which is exactly the origin of the
    // node's parent.
    EXPECT_EQ(ex(n).getPosByPos({0, 0}, ref), (Vec2{0, 0}));
    // A parent passed here takes precedence over the node's own; the placement methods do it the
    // other way round.
    EXPECT_EQ(ex(n).getPosByPos({0, 0}, ref, scene), (Vec2{100, 50}));
    EXPECT_EQ(ex(n).getPosByPos({0, 0}, nullptr), std::nullopt);

    // Without a parent there is no space to convert through: setters leave the position as it is
    // and still chain, while getters give no value.
    auto loose = box(10, 10);
    loose->setPosition(3, 4);
    ex(loose).posXAbs(99).posAbs(Vec2{99, 99});
    EXPECT_EQ(loose->getPosition(), (Vec2{3, 4}));
    EXPECT_EQ(ex(loose).posAbs(), std::nullopt);
    EXPECT_EQ(ex(loose).getPosByPos({0, 0}, ref), std::nullopt);
}

// Reference R: content 80 x 60, anchored at its lower-left corner at (200, 100).
// T: content 30 x 40, anchored at its centre, starting at (-1, -1).
struct PlacementCase {
    // Used as the name of the generated test, so it must be unique in its table and made of
    // letters, digits and underscores.
    const char* name;
    // The placement methods share this signature, a reference and a fallback parent, so one test
    // body can run them through a member pointer.
    ZZNodeEx& (ZZNodeEx::*op)(const ZZNodeEx::NodePtr&, const ZZNodeEx::NodePtr&);
    float rScale;
    float tScale;
    // A -1 is the starting coordinate and means that the method must not touch that axis.
    Vec2 expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; failures then show the name instead of raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class PlacementTest : public ZZNodeExTest, public ::testing::WithParamInterface<PlacementCase> {};

// Vertically, R spans 100 to 160 and T has a half height of 20. top gives 160 + 20 = 180, top1
// puts the centre on the edge at 160, innerTop gives 140, innerBottom 120, bottom 80, and centerY
// the middle, 130.
TEST_P(PlacementTest, PlacesTheAnchorOnThePointOfTheReference)
{
    const PlacementCase& c = GetParam();
    auto ref = corner(80, 60, {200, 100});
    ref->setScale(c.rScale);
    auto t = box(30, 40, scene);
    t->setScale(c.tScale);
    t->setPosition(-1, -1);

    ZZNodeEx handle = ex(t);
    // T already has the scene as its parent, so no fallback is passed.
    EXPECT_EQ(&(handle.*c.op)(ref, nullptr), &handle);
    EXPECT_FLOAT_EQ(t->getPositionX(), c.expected.x);
    EXPECT_FLOAT_EQ(t->getPositionY(), c.expected.y);
}

// Horizontally, R spans 200 to 280 and T has a half width of 15: right gives 295, right1 280,
// innerRight 265, left 185, innerLeft 215. The offset is added in R's space before conversion, so
// a reference scaled by 2 doubles it too: 200 + (80 + 15) * 2 = 390. With T scaled by 2, right1
// gives 280 + 30 - 15 = 295, because the part taken off is unscaled.
INSTANTIATE_TEST_SUITE_P(
    Placements, PlacementTest,
    ::testing::Values(PlacementCase{"top", &ZZNodeEx::top, 1, 1, {-1, 180}},
                      PlacementCase{"top1", &ZZNodeEx::top1, 1, 1, {-1, 160}},
                      PlacementCase{"bottom", &ZZNodeEx::bottom, 1, 1, {-1, 80}},
                      PlacementCase{"innerTop", &ZZNodeEx::innerTop, 1, 1, {-1, 140}},
                      PlacementCase{"innerBottom", &ZZNodeEx::innerBottom, 1, 1, {-1, 120}},
                      PlacementCase{"centerY", &ZZNodeEx::centerY, 1, 1, {-1, 130}},
                      PlacementCase{"centerX", &ZZNodeEx::centerX, 1, 1, {240, -1}},
                      PlacementCase{"center", &ZZNodeEx::center, 1, 1, {240, 130}},
                      PlacementCase{"right", &ZZNodeEx::right, 1, 1, {295, -1}},
                      PlacementCase{"right1", &ZZNodeEx::right1, 1, 1, {280, -1}},
                      PlacementCase{"innerRight", &ZZNodeEx::innerRight, 1, 1, {265, -1}},
                      PlacementCase{"left", &ZZNodeEx::left, 1, 1, {185, -1}},
                      PlacementCase{"innerLeft", &ZZNodeEx::innerLeft, 1, 1, {215, -1}},
                      // (0, 80) of a reference scaled by 2 lands at 100 + 160.
                      PlacementCase{"topUnderScaledReference", &ZZNodeEx::top, 2, 1, {-1, 260}},
                      PlacementCase{"rightUnderScaledReference", &ZZNodeEx::right, 2, 1, {390, -1}},
                      // T scaled by 2: the scaled half height (40) goes in, the unscaled (20) comes off.
                      PlacementCase{"topOfScaledNode", &ZZNodeEx::top, 1, 2, {-1, 200}},
                      PlacementCase{"top1OfScaledNode", &ZZNodeEx::top1, 1, 2, {-1, 180}},
                      PlacementCase{"right1OfScaledNode", &ZZNodeEx::right1, 1, 2, {295, -1}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ZZNodeExTest, PlacementConvertsThroughTheGivenParentOnlyWhenTheNodeHasNone)
{
    auto ref = corner(80, 60, {200, 100});
    auto panel = Node::create();
    panel->setPosition(50, 20);
    scene->addChild(panel);

    auto loose = box(30, 40);
    ex(loose).top(ref, panel);
    EXPECT_FLOAT_EQ(loose->getPositionY(), 160);  // 180 in the scene, 160 in the panel

    auto child = box(30, 40, scene);
    ex(child).top(ref, panel);  // its own parent, the scene, wins
    EXPECT_FLOAT_EQ(child->getPositionY(), 180);

    auto nowhere = box(30, 40);
    nowhere->setPosition(3, 4);
    // With neither a parent nor a fallback, each placement leaves the node alone and still returns
    // the handle.
    ex(nowhere).top(ref).top1(ref).center(ref).right1(ref).left(ref);
    // A missing reference has the same effect, whether or not a fallback parent is given.
    ex(child).posY(7).top(nullptr, panel).top1(nullptr).bottom(nullptr);
    EXPECT_EQ(nowhere->getPosition(), (Vec2{3, 4}));
    EXPECT_FLOAT_EQ(child->getPositionY(), 7);
}

TEST_F(ZZNodeExTest, DelaysAreOneSequenceOfActionsOnTheNode)
{
    std::vector<std::string> ran;
    // The text is copied into the callback, which runs frames later, when the argument of this
    // helper is long gone.
    const auto note
        = [&ran](std::string what) { return engine::CallFunc::create([&ran, what] { ran.push_back(what); }); };
    auto n = box(1, 1, scene);
    ex(n).playActionDelay(note("no delay"));
    ex(n).playActionDelay(note("not numeric counts as 0"), "soon");
    ex(n).playActionDelay(note("numeric text is a number"), " 2 ");
    ex(n).playActionDelay(note("negative counts as 0"), -3.0);
    ex(n).playActionDelay(nullptr, 1.0);
    ex(n).executeDelay([&] { ran.push_back("one second"); }, 1.0);
    // executeDelay takes real numbers only: this callback is never run, not even at once, although
    // playActionDelay reads " 2 " as two seconds.
    ex(n).executeDelay([&] { ran.push_back("text is not a number here"); }, "1");
    ex(n).executeDelay({}, 1.0);
    // Four of the playActionDelay calls and one executeDelay are waiting. The null action, the
    // text delay and the empty function add nothing.
    EXPECT_EQ(n->getNumberOfRunningActions(), 5u) << "the node shows what waits";

    // Zero delays have run after one frame, in the order in which they were started.
    frames(1);
    EXPECT_THAT(ran, ElementsAre("no delay", "not numeric counts as 0", "negative counts as 0"));
    // With the frame above this makes 4 * 0.25 = 1 second, enough for the one-second callback but
    // not for the two-second one.
    frames(3);  // 1 s
    EXPECT_THAT(ran, ElementsAre("no delay", "not numeric counts as 0", "negative counts as 0", "one second"));
    frames(4);  // 2 s
    EXPECT_EQ(ran.back(), "numeric text is a number");
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);

    ran.clear();
    ex(n).executeDelay([&] { ran.push_back("stopped"); }, 0.5);
    ex(n).playActionDelay(note("stopped too"), "0.5");
    // The waits are ordinary actions of the node, so stopping its actions drops them.
    n->stopAllActions();
    auto gone = box(1, 1, scene);
    ex(gone).executeDelay([&] { ran.push_back("gone"); }, 0.5);
    // Taking a node out of the scene and releasing it must drop its waiting callback too.
    gone->removeFromParent();
    gone.reset();
    // One second passes, twice the longest delay, so a callback that survived would have run.
    frames(4);
    EXPECT_TRUE(ran.empty());
}

TEST_F(ZZNodeExTest, EventsReachTheFacadeWithTheirArgumentsInOrder)
{
    rt.require("app.managers.ZZFacade");
    auto facade = layer::facade(rt);
    std::vector<rt::ValueList> own;
    std::vector<rt::ValueList> global;
    // The argument list arrives as the event's userdata and is copied out, since the event is not
    // kept after delivery.
    auto l1 = facade->addCustomEventListener("E", [&](engine::EventCustom& e) { own.push_back(e.userdata); });
    auto l2 = facade->addGlobalCustomEventListener("G", [&](engine::EventCustom& e) { global.push_back(e.userdata); });

    auto n = box(1, 1, scene);
    ZZNodeEx handle = ex(n);
    ZZNodeEx& chained = handle.dispatchCustomEvent("E", {1, "two"}).dispatchGlobalEvent("G", {true}).posX(9);
    EXPECT_EQ(&chained, &handle);
    // No frame is run after dispatching, so delivery is immediate. ASSERT stops the test here
    // before an empty vector could be indexed.
    ASSERT_EQ(own.size(), 1u);
    EXPECT_THAT(own[0], ElementsAre(rt::Value(1), rt::Value("two")));
    ASSERT_EQ(global.size(), 1u);
    EXPECT_THAT(global[0], ElementsAre(rt::Value(true)));
    // The listeners hold references to the local vectors and must be removed before these go out
    // of scope.
    facade->removeEventListener(l1);
    facade->removeGlobalEventListener(l2);
}

TEST_F(ZZNodeExTest, AddTouchKeepsOneListenerPerNodeAndCancelLeavesTheField)
{
    auto& dispatcher = engine.director().getEventDispatcher();
    auto n = box(100, 100, scene);
    n->setPosition(50, 50);
    std::vector<std::string> log;
    auto claim = [&](const char* tag) {
        return [&log, tag](engine::Touch&, engine::Event&) {
            log.push_back(std::string(tag) + " began");
            return true;
        };
    };

    auto first = ex(n).addTouch({.began = claim("first")});
    auto second = ex(n).addTouch(
        {.began = claim("second"), .ended = [&](engine::Touch&, engine::Event&) { log.push_back("second ended"); }});
    // A second addTouch unregisters the node's first listener instead of adding to it; a leftover
    // would raise the count below to 2.
    EXPECT_FALSE(first->isRegistered());
    EXPECT_TRUE(second->isRegistered());
    EXPECT_TRUE(second->isSwallowTouches());
    EXPECT_EQ(dispatcher.listenerCount(engine::EventListenerTouchOneByOne::kListenerId), 1u);
    EXPECT_EQ(ex(n).singleTouchListener(), second);
    // began returns true and so claims the touch, which is why the same listener also receives its
    // end.
    tap({50, 50}, {50, 50});
    EXPECT_THAT(log, ElementsAre("second began", "second ended"));

    // The second argument sets swallowing, which is on by default as shown above. This call also
    // replaces the previous listener.
    EXPECT_FALSE(ex(n).addTouch({}, false)->isSwallowTouches());
    auto third = ex(n).singleTouchListener();
    ex(n).cancelTouch().cancelTouch();
    EXPECT_FALSE(third->isRegistered());
    // The getter still returns the cancelled listener, so a non-null result does not mean that the
    // node listens; ask isRegistered for that. Cancelling twice is harmless.
    EXPECT_EQ(ex(n).singleTouchListener(), third);
    EXPECT_EQ(dispatcher.listenerCount(engine::EventListenerTouchOneByOne::kListenerId), 0u);

    // All at once, beside the one-by-one listener.
    std::size_t touchesBegan = 0;
    auto multi = ex(n).addTouches({.began = [&](auto touches, engine::Event&) { touchesBegan += touches.size(); }});
    // The factor of 10 tells the two apart: one touch gives 10 if just this listener runs, 1 for
    // the replaced one and 11 for both.
    auto multi2
        = ex(n).addTouches({.began = [&](auto touches, engine::Event&) { touchesBegan += 10 * touches.size(); }});
    EXPECT_FALSE(multi->isRegistered());
    EXPECT_EQ(ex(n).multiTouchListener(), multi2);
    touch(Code::Began, {10, 10});
    EXPECT_EQ(touchesBegan, 10u);
    touch(Code::Ended, {10, 10});
    ex(n).cancelTouches();
    EXPECT_FALSE(multi2->isRegistered());
    EXPECT_EQ(ex(n).multiTouchListener(), multi2);

    // A node without either listener: nothing to cancel.
    auto other = box(1, 1, scene);
    // Both cancels accept a node that never had a listener and still chain.
    ex(other).cancelTouch().cancelTouches();
    EXPECT_EQ(ex(other).singleTouchListener(), nullptr);
}

TEST_F(ZZNodeExTest, SwallowTouchHidesEveryTouchFromListenersBehind)
{
    int backBegan = 0;
    claimBehind(backBegan);
    auto front = box(10, 10, scene);  // added later: in front
    // The node's size plays no part: the tap at (500, 500) is far outside its 10 x 10 box and is
    // still held back.
    ex(front).swallowTouch();
    tap({500, 500}, {500, 500});
    EXPECT_EQ(backBegan, 0);
    ex(front).cancelTouch();
    tap({500, 500}, {500, 500});
    // The same tap now arrives, which shows that the listener behind was working and that the zero
    // above came from swallowing.
    EXPECT_EQ(backBegan, 1);
}

// A clickable node of content 100 x 50 with its lower-left corner at (100, 100),
// and a claiming listener behind it.
struct ClickCase {
    const char* name;
    Vec2 began;
    Vec2 ended;
    // A click needs both the start and the end of the touch inside the rectangle.
    bool clicked;
    // Swallowing is decided by the start alone: insideToOutside gives no click, yet nothing
    // reaches the listener behind.
    bool reachesBehind;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickTest : public ZZNodeExTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, ClicksOnTheContentRectangleWithItsEdges)
{
    const ClickCase& c = GetParam();
    int behind = 0;
    claimBehind(behind);
    auto button = corner(100, 50, {100, 100});
    std::vector<std::shared_ptr<Node>> clicks;
    // The callback receives the clicked node, so one function can serve several buttons.
    ex(button).enableClick([&](const std::shared_ptr<Node>& node) { clicks.push_back(node); });

    tap(c.began, c.ended);
    EXPECT_EQ(clicks.size(), c.clicked ? 1u : 0u);
    if (c.clicked) {
        EXPECT_EQ(clicks[0], button);
    }
    EXPECT_EQ(behind, c.reachesBehind ? 1 : 0);
}

// The rectangle spans (100, 100) to (200, 150). Touches exactly on two opposite corners count,
// while 99.5 and 150.5 lie half a unit outside and pass to the listener behind.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickTest,
    ::testing::Values(ClickCase{"insideToInside", {150, 120}, {160, 130}, true, false},
                      ClickCase{"lowerLeftCornerToUpperRightCorner", {100, 100}, {200, 150}, true, false},
                      ClickCase{"insideToOutside", {150, 120}, {201, 120}, false, false},
                      ClickCase{"leftOfTheLeftEdge", {99.5f, 120}, {150, 120}, false, true},
                      ClickCase{"aboveTheTopEdge", {150, 150.5f}, {150, 120}, false, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ZZNodeExTest, ClickUsesTheUnscaledRectangleInTheNodesSpaceAndCanLetTouchesThrough)
{
    int behind = 0;
    claimBehind(behind);
    auto button = corner(100, 50, {0, 0});
    button->setScale(2);  // covers (0, 0) to (200, 100) of the scene
    int clicks = 0;
    ex(button).enableClick([&](const std::shared_ptr<Node>&) { ++clicks; }, false);
    // In the button's space this is (95, 45), inside the unscaled 100 x 50. Testing the scene
    // point against that size would miss.
    tap({190, 90}, {190, 90});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behind, 1);  // not swallowed

    // enableClick replaces the node's addTouch listener; no callback clicks silently.
    ex(button).enableClick();
    // The click count stays at 1 because the earlier callback went with its listener. The count
    // behind stays at 1 too, as swallowing is back at its default.
    tap({190, 90}, {190, 90});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behind, 1);
}

}  // namespace
