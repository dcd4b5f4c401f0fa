/*
 * Checks the geometry of nodes: how points and boxes pass between a node, its parent and world
 * space, and which world points count as hits. Expected values are worked out by hand from
 * position, anchor, scale and rotation, then compared within a small tolerance. The hit tests
 * share a running scene with a scaled target under a holder, and some of them insert a clipping
 * node between the two. Colour cascading and the timing of enter and exit callbacks are covered
 * too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/Node.h"

namespace {

using engine::AffineTransform;
using engine::ClippingNode;
using engine::ClippingRectangleNode;
using engine::Node;
using engine::Rect;
using engine::Scene;
using engine::Size;
using engine::Vec2;

// Rotation goes through floating-point sine and cosine, so a quarter turn does not land on exact
// integers and equality would be too strict.
void expectNear(Vec2 actual, Vec2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

void expectNear(const Rect& actual, const Rect& expected, const std::string& what)
{
    expectNear(actual.origin, expected.origin, what + " origin");
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3) << what;
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3) << what;
}

// The anchor defaults to the lower left corner, so the position is where the node's own (0, 0)
// lands.
std::shared_ptr<Node> box(Vec2 pos, Size size, Vec2 anchor = {0, 0})
{
    auto n = Node::create();
    n->setPosition(pos);
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    return n;
}

TEST(NodeTransform, SingleNodeMapsPointsAndBoxes)
{
    struct Case {
        const char* name;
        Vec2 anchor;
        // Scale and rotation act about the anchor. With anchor (50, 25) and scale (2, 3), local
        // (100, 50) is (50, 25) away, which becomes (100, 75) and lands on (300, 175). Positive
        // rotation is clockwise with y up, so at 90 degrees (100, 0) points down to (200, 0).
        float scaleX, scaleY, rotation;
        // When set, the position places the unscaled lower left corner, but scaling still works
        // about the anchor. At scale 2 the anchor sits at (250, 125), and the corner (-50, -25)
        // from it moves to (-100, -50), giving (150, 75).
        bool ignoreAnchor;
        Vec2 local, parent;  // a point of the node and where it lands
        Rect box;  // bounding box in the parent
    };
    // Node of 100 x 50 at (200, 100).
    const Case cases[] = {
        {"plain", {0, 0}, 1, 1, 0, false, {10, 20}, {210, 120}, {200, 100, 100, 50}},
        {"centred", {0.5f, 0.5f}, 1, 1, 0, false, {50, 25}, {200, 100}, {150, 75, 100, 50}},
        {"scaled about the anchor", {0.5f, 0.5f}, 2, 3, 0, false, {100, 50}, {300, 175}, {100, 25, 200, 150}},
        {"rotated 90 clockwise", {0, 0}, 1, 1, 90, false, {100, 0}, {200, 0}, {200, 0, 50, 100}},
        {"rotated about the centre", {0.5f, 0.5f}, 1, 1, 180, false, {0, 0}, {250, 125}, {150, 75, 100, 50}},
        {"mirrored by a negative scale", {0, 0}, -1, 1, 0, false, {10, 0}, {190, 100}, {100, 100, 100, 50}},
        {"anchor ignored", {0.5f, 0.5f}, 1, 1, 0, true, {0, 0}, {200, 100}, {200, 100, 100, 50}},
        {"anchor ignored, scaled", {0.5f, 0.5f}, 2, 2, 0, true, {0, 0}, {150, 75}, {150, 75, 200, 100}},
    };
    for (const Case& c : cases) {
        auto n = box({200, 100}, {100, 50}, c.anchor);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        expectNear(n->getNodeToParentTransform().apply(c.local), c.parent, c.name);
        expectNear(n->getParentToNodeTransform().apply(c.parent), c.local, std::string(c.name) + " back");
        // The box is axis-aligned in the parent, so a quarter turn swaps 100 x 50 to 50 x 100, and
        // a negative scale still gives a positive width.
        expectNear(n->getBoundingBox(), c.box, c.name);
    }
}

TEST(NodeTransform, NestedNodesConvertThroughEveryAncestor)
{
    auto scene = Scene::create();
    auto outer = box({100, 100}, {400, 400});
    outer->setScale(2);
    auto inner = box({50, 0}, {60, 40}, {0.5f, 0.5f});
    inner->setRotation(90);
    scene->addChild(outer);
    outer->addChild(inner);

    // inner's (60, 20) is 30 right of its anchor: rotated clockwise it points
    // down (-30 in outer), doubled by outer's scale.
    expectNear(inner->convertToWorldSpace({60, 20}), {100 + 2 * 50, 100 + 2 * -30}, "to world");
    // The inverse path: (200, 40) less outer's (100, 100), halved, is (50, -30), and undoing the
    // turn about inner's anchor gives (60, 20).
    expectNear(inner->convertToNodeSpace({200, 40}), {60, 20}, "to node");
    expectNear(inner->convertToWorldSpaceAR({0, 0}), {200, 100}, "anchor to world");
    expectNear(inner->convertToNodeSpaceAR({200, 100}), {0, 0}, "world to anchor");
    // Turned by 90 degrees, 60 x 40 becomes 40 x 60 centred at (50, 0) in outer: x 30 to 70, y -30
    // to 30. Doubling and adding 100 gives x 160 to 240 and y 40 to 160.
    expectNear(inner->getWorldBoundingBox(), {160, 40, 80, 120}, "world box");

    // Removing the parent chain makes world space the node's own root.
    inner->removeFromParent();
    // (30, 20) is inner's anchor, so it lands on inner's position; outer's offset and scale no
    // longer take part.
    expectNear(inner->convertToWorldSpace({30, 20}), {50, 0}, "detached");
}

TEST(NodeTransform, ChildOutlivingItsParentIsDetached)
{
    auto child = Node::create();
    {
        auto parent = box({10, 10}, {5, 5});
        parent->addChild(child);
    }
    // The parent died at the end of the block while the child is still owned here, so its parent
    // pointer must have been cleared rather than left dangling.
    EXPECT_EQ(child->getParent(), nullptr);
    expectNear(child->convertToWorldSpace({1, 1}), {1, 1}, "own root");
}

TEST(NodeTransform, AffineInverseAndSingularScale)
{
    const AffineTransform t{0.5f, 1, -2, 3, 7, -4};
    const Vec2 p{3, 5};
    expectNear(t.invert().apply(t.apply(p)), p, "round trip");
    expectNear(t.concat(t.invert()).apply(p), p, "concat with inverse");

    auto scene = Scene::create();
    auto flat = box({0, 0}, {100, 100});
    // A zero scale flattens the node to a line, and its transform has no inverse. The point tested
    // lies on that line, yet must be reported as a miss.
    flat->setScaleY(0);
    scene->addChild(flat);
    // The tree has to run, or hitTest would return false for that reason and the singular scale
    // would go untested.
    scene->onEnter();
    EXPECT_FALSE(flat->hitTest({50, 0}));
}

TEST(NodeTransform, DisplayedColourAndOpacityCascadeOnlyWhenEnabled)
{
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    parent->setColor({128, 255, 0});
    parent->setOpacity(128);
    child->setColor({255, 100, 255});
    child->setOpacity(200);
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{255, 100, 255}));
    EXPECT_EQ(child->getDisplayedOpacity(), 200);

    parent->setCascadeOpacityEnabled(true);
    // Integer arithmetic: 25600 / 255 is 100. Turning the flag on reaches a child that was added
    // earlier, and it leaves the colour alone.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{255, 100, 255}));
    parent->setCascadeColorEnabled(true);
    // Channel by channel, child times parent over 255: 255 * 128 gives 128, 100 * 255 gives 100,
    // and 255 * 0 gives 0.
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{128, 100, 0}));
}

class HitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene->addChild(holder);
        holder->addChild(target);
        // hitTest needs a running tree, so every test starts from an entered scene.
        scene->onEnter();
    }
    std::shared_ptr<Scene> scene = Scene::create();
    // Has no size of its own, which does not limit the target: a plain ancestor's box does not cut
    // the hit area.
    std::shared_ptr<Node> holder = box({100, 100}, {0, 0});
    // Centred at (200, 200) in world space, 100 x 60 at scale 2 -> [100, 300] x [140, 260].
    std::shared_ptr<Node> target = [] {
        auto n = box({100, 100}, {100, 60}, {0.5f, 0.5f});
        n->setScale(2);
        return n;
    }();
};

TEST_F(HitTest, ContentRectangleWithEdgesIncluded)
{
    // The hits are the centre and three corners; the misses lie a tenth of a unit beyond each of
    // the four sides.
    const struct {
        Vec2 world;
        bool hit;
    } cases[] = {
        {{200, 200}, true},    {{100, 140}, true},     {{300, 260}, true},     {{100, 260}, true},
        {{99.9f, 200}, false}, {{300.1f, 200}, false}, {{200, 139.9f}, false}, {{200, 260.1f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(target->hitTest(c.world), c.hit) << c.world.x << "," << c.world.y;
    }
}

TEST_F(HitTest, NeedsEveryAncestorVisibleAndARunningTree)
{
    EXPECT_TRUE(target->isVisibleInWorld());
    holder->setVisible(false);
    EXPECT_FALSE(target->isVisibleInWorld());
    EXPECT_FALSE(target->hitTest({200, 200}));
    // Purely geometric, so unlike hitTest it ignores the hidden ancestor.
    EXPECT_TRUE(target->containsWorldPoint({200, 200}));
    holder->setVisible(true);

    // holder is visible again, so the stopped scene alone accounts for the two failures below.
    scene->onExit();
    EXPECT_FALSE(target->isVisibleInWorld());
    EXPECT_FALSE(target->hitTest({200, 200}));
}

TEST_F(HitTest, ClippingRectangleAncestorCutsTheArea)
{
    // Clip to world [150, 250] x [0, 1000] (its space starts at world (100, 100)).
    auto clip = ClippingRectangleNode::create(Rect{50, -100, 100, 1000});
    // A node that still has a parent is refused by addChild, so the target leaves holder first.
    // The fixture's shared_ptr keeps it alive in between.
    target->removeFromParent();
    holder->addChild(clip);
    clip->setPosition(0, 0);
    clip->addChild(target);
    // 150 and 250 are the clip's own edges, which count as inside. 120 and 280 lie within the
    // target's 100 to 300 but outside the clip.
    EXPECT_TRUE(target->hitTest({150, 200}));
    EXPECT_TRUE(target->hitTest({250, 200}));
    EXPECT_FALSE(target->hitTest({120, 200}));
    EXPECT_FALSE(target->hitTest({280, 200}));
    // With clipping off, 120 is a hit again because the target's full width applies.
    clip->setClippingEnabled(false);
    EXPECT_TRUE(target->hitTest({120, 200}));
}

TEST_F(HitTest, StencilClippingUsesTheStencilBoxAndInverts)
{
    auto stencil = box({0, 0}, {100, 1000});  // world [100, 200] in x
    auto clip = ClippingNode::create(stencil);
    target->removeFromParent();
    holder->addChild(clip);
    clip->addChild(target);
    // The stencil was handed to create() and not added as a child, yet it enters and exits along
    // with the clipping node.
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_TRUE(target->hitTest({150, 200}));
    EXPECT_TRUE(target->hitTest({200, 200}));
    // 250 is inside the target but past the stencil's right edge at 200, so inverting the clip
    // swaps the answers for 150 and 250.
    EXPECT_FALSE(target->hitTest({250, 200}));

    clip->setInverted(true);
    EXPECT_FALSE(target->hitTest({150, 200}));
    EXPECT_TRUE(target->hitTest({250, 200}));

    // No stencil: nothing shows unless inverted.
    clip->setStencil(nullptr);
    // Replacing the stencil must also stop the old one. The clip is still inverted here, so with
    // nothing to cut out the whole target can be hit.
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(target->hitTest({150, 200}));
    clip->setInverted(false);
    EXPECT_FALSE(target->hitTest({150, 200}));
}

TEST(NodeEvents, EnterAndExitCallbacksSeeARunningSubtree)
{
    std::vector<std::string> log;
    auto scene = Scene::create();
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    // The callbacks capture by reference, so storing them in the nodes creates no ownership cycle.
    parent->setOnEnterCallback([&] { log.push_back(child->isRunning() ? "enter, child running" : "enter"); });
    parent->setOnExitCallback([&] { log.push_back(child->isRunning() ? "exit, child running" : "exit"); });
    child->setOnEnterCallback([&] { log.push_back("child enter"); });
    child->setOnExitCallback([&] { log.push_back("child exit"); });

    scene->addChild(parent);
    EXPECT_TRUE(log.empty()) << "not running yet";
    scene->onEnter();
    parent->removeFromParent();
    // The enter callback runs after the children have entered and the exit callback before they
    // leave, so both find the child running.
    EXPECT_EQ(log,
              (std::vector<std::string>{"child enter", "enter, child running", "exit, child running", "child exit"}));
    EXPECT_FALSE(child->isRunning());
}

TEST(NodeEvents, EnterCallbackMayRemoveItsNode)
{
    auto scene = Scene::create();
    scene->onEnter();
    auto node = Node::create();
    std::weak_ptr<Node> weak = node;
    // The node stores this callback, so capturing a shared_ptr to itself would keep it alive for
    // good; the weak_ptr is locked just for the call.
    node->setOnEnterCallback([weak] {
        if (auto n = weak.lock()) {
            n->removeFromParent();
        }
    });
    // The scene is running, so addChild enters the node and the callback removes it before
    // addChild has returned. The node must end up fully detached, not half added.
    scene->addChild(node);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(node->isRunning());
    EXPECT_TRUE(scene->getChildren().empty());
}

}  // namespace
