/*
 * Exercises scrolling lists, drawn polygons, clipping by a stencil and particle definitions,
 * mostly against an engine with a running scene. The fixture owns that engine; tests hang nodes
 * under its scene, advance time with the director's main loop or inject touches, then read
 * positions and hit tests back. The y axis points up, so a vertical list showing its top has its
 * inner container reaching below the view. Several tests change the node tree from inside enter,
 * exit and cleanup callbacks, where objects whose methods are still running may lose their last
 * owner.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "ScratchDir.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Engine.h"
#include "engine/ListView.h"
#include "engine/ParticleSystem.h"

namespace {

using namespace engine;

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() { eng.director().runWithScene(scene); }

    // Builds a list of equal rows, each as wide as the view, and attaches it to the running scene
    // last, so the rows enter together with the list. The scene holds the list besides the pointer
    // returned.
    std::shared_ptr<ListView> makeList(Size view, int rows, float rowHeight, float margin)
    {
        auto list = ListView::create(eng.director());
        list->setContentSize(view);
        list->setItemsMargin(margin);
        for (int i = 0; i < rows; ++i) {
            list->pushBackCustomItem(Layout::create(eng.director(), {view.width, rowHeight}));
        }
        scene->addChild(list);
        return list;
    }

    // Members are built in this order and destroyed in reverse: the engine takes its paths from
    // the directory, so the directory must come first and outlive it.
    engine_test::ScratchDir dir;
    Engine eng{{dir.path() / "writable", dir.path(), {1280, 720}}};
    std::shared_ptr<Scene> scene = Scene::create();
};

TEST_F(EngineFixture, VerticalListStacksItemsFromTheTopAndJumpsByPercent)
{
    // Ten rows of 70, 15 apart, in a view 590 high: 835 in all.
    auto list = makeList({1280, 590}, 10, 70, 15);
    EXPECT_EQ(list->getInnerContainerSize(), (Size{1280, 835}));
    // The first row hangs from the top edge, 835 - 70 = 765. To show it, the container sits at 590
    // - 835 = -245.
    EXPECT_EQ(list->getItem(0)->getBoundingBox(), (Rect{0, 765, 1280, 70}));
    EXPECT_EQ(list->getItem(9)->getBoundingBox(), (Rect{0, 0, 1280, 70}));
    // At first the top shows.
    EXPECT_EQ(list->getInnerContainerPosition().y, -245);
    EXPECT_EQ(list->getScrolledPercentVertical(), 0);

    const struct {
        float percent, innerY;
    } jumps[] = {{100, 0}, {50, -122.5f}, {0, -245}, {140, 0}, {-5, -245}};
    // The position is -245 * (1 - percent / 100), so 50 gives -122.5. Percentages outside 0 to 100
    // are brought to the nearer end.
    for (const auto& j : jumps) {
        list->jumpToPercentVertical(j.percent);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, j.innerY) << j.percent;
    }
    list->jumpToPercentVertical(40);
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 40);
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 100);

    // A relayout keeps the distance scrolled from the top.
    list->jumpToPercentVertical(20);  // 49 down
    list->getItem(0)->setContentSize({1280, 170});
    // An item's own resize does not lay the list out, so the refresh is needed. The content grows
    // by 100 to 935, the top position becomes 590 - 935 = -345, and the 49 already scrolled are
    // added back.
    list->refreshView();
    EXPECT_EQ(list->getInnerContainerSize().height, 935);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -345 + 49);

    // A list shorter than its view has nothing to scroll.
    auto shortList = makeList({500, 590}, 5, 70, 15);
    // Five rows and four margins take 410, less than 590, so the container is as large as the view
    // and the scroll range is 0. The percentage must then be reported as 0 and not come from a
    // division by that range.
    EXPECT_EQ(shortList->getInnerContainerSize(), (Size{500, 590}));
    EXPECT_EQ(shortList->getItem(0)->getBoundingBox(), (Rect{0, 520, 500, 70}));
    shortList->jumpToPercentVertical(100);
    EXPECT_EQ(shortList->getInnerContainerPosition().y, 0);
    EXPECT_EQ(shortList->getScrolledPercentVertical(), 0);
}

TEST_F(EngineFixture, ListScrollsOverTimeAndByDragAndClipsItsItems)
{
    auto list = makeList({1280, 590}, 10, 70, 15);
    list->scrollToPercentVertical(100, 0.5f, true);
    eng.director().mainLoop(0.25f);
    // Even speed would have reached -122.5 here. The two steps of 0.25 add up to exactly the 0.5
    // asked for, so the end position can be compared without a tolerance.
    const float halfway = list->getInnerContainerPosition().y;
    EXPECT_GT(halfway, -245 + 245 * 0.5f) << "attenuated: more than half the way after half the time";
    EXPECT_LT(halfway, 0);
    eng.director().mainLoop(0.25f);
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);

    // A drag moves the content with the finger, within bounds.
    list->jumpToTop();
    auto& d = eng.director();
    d.injectTouch(EventTouch::EventCode::Began, {640, 300});
    d.injectTouch(EventTouch::EventCode::Moved, {640, 400});
    EXPECT_EQ(list->getInnerContainerPosition().y, -145);
    d.injectTouch(EventTouch::EventCode::Moved, {640, 900});
    d.injectTouch(EventTouch::EventCode::Ended, {640, 900});
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);

    // Items outside the view cannot be hit.
    list->jumpToTop();
    const auto last = list->getItem(9);
    // The last row lies at 0 to 70 in a container at -245, so its centre is at 35 - 245 = -210 in
    // the world, below the view. The row's own box does contain the point, as the check with
    // clipping off shows; clipping alone rules it out.
    const Vec2 lastCentre = last->convertToWorldSpace({640, 35});
    EXPECT_LT(lastCentre.y, 0);
    EXPECT_FALSE(last->containsWorldPoint(lastCentre));
    EXPECT_TRUE(list->getItem(0)->containsWorldPoint(list->getItem(0)->convertToWorldSpace({640, 35})));
    list->setClippingEnabled(false);
    EXPECT_TRUE(last->containsWorldPoint(lastCentre));
}

TEST_F(EngineFixture, HorizontalListGoesLeftToRight)
{
    auto list = ListView::create(eng.director());
    list->setDirection(ListView::Direction::Horizontal);
    list->setContentSize({300, 100});
    list->setItemsMargin(10);
    for (int i = 0; i < 4; ++i) {
        list->pushBackCustomItem(Layout::create(eng.director(), {100, 50}));
    }
    EXPECT_EQ(list->getInnerContainerSize(), (Size{430, 100}));
    // Items start at 0 and are 100 + 10 apart. Across the list they are centred by default: (100 -
    // 50) / 2 = 25.
    EXPECT_EQ(list->getItem(1)->getBoundingBox(), (Rect{110, 25, 100, 50}));
    list->jumpToPercentHorizontal(100);
    EXPECT_EQ(list->getInnerContainerPosition().x, -130);
    list->jumpToPercentHorizontal(50);
    EXPECT_EQ(list->getInnerContainerPosition().x, -65);
}

TEST(DrawNode, PointInsidePolygonsWithEdgesIncluded)
{
    auto draw = DrawNode::create();
    const Vec2 triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    draw->drawSolidPoly(triangle, {1, 1, 1, 1});
    // A concave "L": the notch is outside.
    const Vec2 ell[] = {{20, 0}, {40, 0}, {40, 10}, {30, 10}, {30, 30}, {20, 30}};
    draw->drawPolygon(ell, {1, 0, 0, 1}, 1, {0, 0, 0, 1});
    // Transparent fill draws no area.
    draw->drawSolidRect({50, 0}, {60, 10}, {1, 1, 1, 0});
    const struct {
        Vec2 p;
        bool inside;
    } cases[] = {
        {{2, 2}, true},   {{5, 5}, true},  {{0, 0}, true},    {{10, 0}, true},  {{6, 6}, false},  {{-1, 1}, false},
        {{25, 25}, true}, {{35, 5}, true}, {{35, 20}, false}, {{30, 20}, true}, {{55, 5}, false}, {{15, 5}, false},
    };
    // (5,5) lies on the triangle's slanted edge and (30,20) on the edge of the notch, and both
    // count as inside, while (6,6) is just past the slope. (55,5) falls in the transparent
    // rectangle.
    for (const auto& c : cases) {
        EXPECT_EQ(draw->containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    // The transparent rectangle has no area to hit but still counts here: its far corner is what
    // makes the box 60 wide.
    EXPECT_EQ(draw->getShapesBoundingBox(), (Rect{0, 0, 60, 30}));
    // Too few points draw nothing.
    const Vec2 line[] = {{0, 0}, {5, 5}};
    draw->clear();
    draw->drawSolidPoly(line, {1, 1, 1, 1});
    EXPECT_TRUE(draw->getPolygons().empty());
}

TEST_F(EngineFixture, ClippingNodeUsesADrawNodeStencilsPolygons)
{
    auto disc = DrawNode::create();
    // The disc is centred at (150,150) in the world once the clip is placed at (100,100), while
    // the child covers the square from 100 to 200. The corner (105,105) is about 63.6 from the
    // centre, beyond the radius of 50; (150,101) is 49 away and still inside.
    disc->drawSolidCircle({50, 50}, 50, static_cast<float>(std::numbers::pi / 2), 90, {1, 1, 1, 1});
    auto clip = ClippingNode::create(disc);
    clip->setPosition(100, 100);
    auto child = Node::create();
    child->setContentSize({100, 100});
    clip->addChild(child);
    scene->addChild(clip);

    EXPECT_TRUE(child->containsWorldPoint({150, 150}));  // centre
    EXPECT_TRUE(child->containsWorldPoint({150, 101}));  // near the bottom of the disc
    EXPECT_FALSE(child->containsWorldPoint({105, 105}));  // corner of the box, outside the disc
    EXPECT_FALSE(child->containsWorldPoint({195, 195}));
    EXPECT_NEAR(clip->getStencilArea().size.height, 100, 1e-3);
    clip->setInverted(true);
    EXPECT_FALSE(child->containsWorldPoint({150, 150}));
    EXPECT_TRUE(child->containsWorldPoint({105, 105}));
}

TEST_F(EngineFixture, CallbackMayCloseThePanelOfTheListOrClipWhoseMemberRunsIt)
{
    // Each road builds under the panel, which only the running scene holds,
    // hangs `close` (the panel leaves the scene) on a callback there, and
    // gives the call that runs it.
    using Call = std::function<void()>;
    // Returns a plain reference: the panel owns the list, and a shared pointer held by the test
    // would keep the list alive through the very call that is meant to lose it.
    const auto listIn = [this](Node& panel) -> ListView& {
        auto list = ListView::create(eng.director());
        list->setContentSize({400, 300});
        list->pushBackCustomItem(Layout::create(eng.director(), {400, 50}));
        panel.addChild(list);
        return *list;
    };
    const struct {
        const char* name;
        std::function<Call(Node& panel, const Call& close)> arrange;
    } roads[] = {
        {"exit of an item removed by index",
         [&](Node& panel, const Call& close) {
             ListView& list = listIn(panel);
             list.getItem(0)->setOnExitCallback(close);
             // Capturing the reference refers to the list itself, so it stays valid after
             // `arrange` returns. The item's exit runs `close` in the middle of `removeItem`, so
             // the list's last outside owner goes while that call still has work to do.
             return [&list] { list.removeItem(0); };
         }},
        {"exit of an item of a list emptied",
         [&](Node& panel, const Call& close) {
             ListView& list = listIn(panel);
             list.getItem(0)->setOnExitCallback(close);
             return [&list] { list.removeAllItems(); };
         }},
        {"cleanup of an item of a list emptied",
         [&](Node& panel, const Call& close) {
             ListView& list = listIn(panel);
             list.getItem(0)->setOnCleanupCallback(close);
             return [&list] { list.removeAllItems(); };
         }},
        {"exit of an item leaving by removeFromParent",
         [&](Node& panel, const Call& close) {
             Node& item = *listIn(panel).getItem(0);
             item.setOnExitCallback(close);
             return [&item] { item.removeFromParent(); };
         }},
        {"enter of an appended item",
         [&](Node& panel, const Call& close) {
             ListView& list = listIn(panel);
             auto item = Layout::create(eng.director(), {400, 50});
             item->setOnEnterCallback(close);
             // The closure may hold the item, since the item does not own the list; it must not
             // hold the list or the panel.
             return [&list, item] { list.pushBackCustomItem(item); };
         }},
        {"enter of an item inserted first",
         [&](Node& panel, const Call& close) {
             ListView& list = listIn(panel);
             auto item = Layout::create(eng.director(), {400, 50});
             item->setOnEnterCallback(close);
             return [&list, item] { list.insertCustomItem(item, 0); };
         }},
        {"exit of the stencil a clip replaces",
         [](Node& panel, const Call& close) {
             auto stencil = Node::create();
             stencil->setOnExitCallback(close);
             auto clip = ClippingNode::create(stencil);
             panel.addChild(clip);
             // The init capture binds to the clip object, not to the local shared pointer, which
             // is gone when the closure runs.
             return [&clip = *clip] { clip.setStencil(Node::create()); };
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        auto panel = Node::create();
        scene->addChild(panel, 0, "panel");
        // Closing goes through the name, so the callback holds no pointer to the panel either.
        const Call run = road.arrange(*panel, [this] { scene->removeChildByName("panel"); });
        // No pointer, not even a weak one, keeps the panel's memory.
        panel.reset();
        run();
        EXPECT_TRUE(scene->getChildren().empty());
    }
}

TEST_F(EngineFixture, AnItemThatLeavesAsItEntersIsNoItemOfTheList)
{
    for (const bool append : {true, false}) {
        SCOPED_TRACE(append ? "appended" : "inserted first");
        auto list = ListView::create(eng.director());
        list->setContentSize({400, 60});
        list->pushBackCustomItem(Layout::create(eng.director(), {400, 50}));
        scene->addChild(list);
        auto item = Layout::create(eng.director(), {400, 50});
        // A reference capture, because a shared pointer stored in the item's own callback would
        // make the item own itself.
        item->setOnEnterCallback([&item = *item] { item.removeFromParent(); });
        if (append) {
            list->pushBackCustomItem(item);
        } else {
            list->insertCustomItem(item, 0);
        }
        EXPECT_EQ(item->getParent(), nullptr);
        ASSERT_EQ(list->getItems().size(), 1u);
        EXPECT_NE(list->getItem(0), item);
        // With the departed item still counted the content would be 50 + 50 = 100; the one
        // remaining row of 50 is below the view's 60, so the view's height stands.
        EXPECT_EQ(list->getInnerContainerSize().height, 60);
        list->removeFromParent();
    }
}

TEST_F(EngineFixture, StencilReplacedFromACallbackUnderTheOldOne)
{
    // The callback sets `next` once on the clip, the only holder of `old`;
    // the road's call runs it.
    using Call = std::function<void()>;
    using NodePtr = std::shared_ptr<Node>;
    const struct {
        const char* name;
        // Whether the clip is in the running scene after the road's call; the new stencil has to
        // be in the same state.
        bool clipRuns;
        std::function<Call(const NodePtr& panel, Node& old, const Call& replace)> arrange;
    } roads[] = {
        {"exit of the stencil as its clip leaves", false,
         [this](const NodePtr& panel, Node& old, const Call& replace) {
             old.setOnExitCallback(replace);
             scene->addChild(panel);
             return [this, panel] { scene->removeChild(panel); };
         }},
        {"enter of a node under the stencil as its clip enters", true,
         [this](const NodePtr& panel, Node& old, const Call& replace) {
             auto under = Node::create();
             under->setOnEnterCallback(replace);
             old.addChild(under);
             return [this, panel] { scene->addChild(panel); };
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        auto panel = Node::create();
        auto old = Node::create();
        auto clip = ClippingNode::create(old);
        panel->addChild(clip);
        auto next = Node::create();
        std::shared_ptr<Node> wanted = next;
        // `wanted` is emptied before setStencil starts, so if the callback runs again while the
        // stencil is being changed, it finds nothing left to do.
        const Call run = road.arrange(panel, *old, [&clip, &wanted] {
            if (wanted) {
                clip->setStencil(std::exchange(wanted, nullptr));
            }
        });
        old.reset();
        run();
        EXPECT_EQ(clip->getStencil(), next);
        EXPECT_EQ(clip->isRunning(), road.clipRuns);
        EXPECT_EQ(next->isRunning(), road.clipRuns);
    }
}

TEST_F(EngineFixture, ParticleSystemFromADefinitionFile)
{
    const struct {
        const char* text;
        bool made;
    } cases[] = {
        {R"({"maxParticles": 40, "duration": -1, "life": 2, "texture": "fire.png"})", true},
        {R"({"maxParticles": 40, "duration": 0.5, "positionType": "grouped"})", true},
        {R"({"duration": -1})", false},
        {R"({"maxParticles": 0, "duration": -1})", false},
        {R"({"maxParticles": 10, "duration": -2})", false},
        {R"({"maxParticles": 10, "duration": 1, "positionType": "sideways"})", false},
        {"not json", false},
        {"[1, 2]", false},
        {R"({"maxParticles": 40, "duration": -1, "extra": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[)"
         R"(]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
         false},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "p" + std::to_string(n++) + ".json";
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the system reads it.
        std::ofstream(dir.path() / name) << c.text;
        auto system = ParticleSystem::create(eng.fileUtils(), name);
        EXPECT_EQ(system != nullptr, c.made) << c.text;
    }
    auto fire = ParticleSystem::create(eng.fileUtils(), "p0.json");
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->getTotalParticles(), 40);
    EXPECT_EQ(fire->getDuration(), ParticleSystem::kDurationInfinity);
    // Derived from the definition: 40 particles with a life of 2 give 40 / 2 = 20.
    EXPECT_EQ(fire->getEmissionRate(), 20);
    EXPECT_EQ(fire->getTextureFile(), "fire.png");
    EXPECT_EQ(ParticleSystem::create(eng.fileUtils(), "missing.json"), nullptr);
}

}  // namespace
