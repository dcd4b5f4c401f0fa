/*
 * Decides whether a world point lies inside a clip area, and keeps a stencil running in step with
 * the node it clips. Both clipContains methods first bring the point into the node's own space,
 * then test it against a rectangle or the stencil. setStencil, onEnter and onExit share
 * enterStencil and exitStencil, which check isRunning because callbacks under the stencil can
 * change it midway.
 */
#include "engine/ClippingNode.h"

#include <cstdio>
#include <utility>

#include "engine/DrawNode.h"

namespace engine {

namespace {

void appendRect(std::string& line, const char* label, Rect r)
{
    char text[128];
    // %g keeps six significant digits: 0.5 prints as 0.5, 1234567 as 1.23457e+06.
    std::snprintf(text, sizeof text, " %s=(%g,%g,%g,%g)", label, static_cast<double>(r.origin.x),
                  static_cast<double>(r.origin.y), static_cast<double>(r.size.width),
                  static_cast<double>(r.size.height));
    line += text;
}

}  // namespace

std::shared_ptr<ClippingRectangleNode> ClippingRectangleNode::create()
{
    return std::make_shared<ClippingRectangleNode>();
}

std::shared_ptr<ClippingRectangleNode> ClippingRectangleNode::create(Rect clippingRegion)
{
    auto node = std::make_shared<ClippingRectangleNode>();
    node->setClippingRegion(clippingRegion);
    return node;
}

bool ClippingRectangleNode::clipContains(Vec2 world) const
{
    return !enabled_ || region_.containsPoint(convertToNodeSpace(world));
}

std::string ClippingRectangleNode::describe() const
{
    std::string line = Node::describe();
    appendRect(line, "clip", region_);
    if (!enabled_) {
        line += " clipOff";
    }
    return line;
}

std::shared_ptr<ClippingNode> ClippingNode::create(std::shared_ptr<Node> stencil)
{
    auto node = std::make_shared<ClippingNode>();
    node->setStencil(std::move(stencil));
    return node;
}

void ClippingNode::setStencil(std::shared_ptr<Node> stencil)
{
    if (stencil_ == stencil) {
        return;
    }
    // The old stencil's exit callback may drop this node, or set yet another
    // stencil: the one it finds in place has not entered yet.
    const std::shared_ptr<Node> self = hold();
    const std::shared_ptr<Node> old = std::exchange(stencil_, std::move(stencil));
    if (old && old->isRunning()) {
        old->onExit();
    }
    // Asked only now, since the old stencil's exit may have stopped this node. enterStencil reads
    // the member again, so it enters whichever stencil is in place by then.
    if (isRunning()) {
        enterStencil();
    }
}

void ClippingNode::enterStencil()
{
    // Held: a callback under the stencil may set another one.
    if (const std::shared_ptr<Node> stencil = stencil_; stencil && !stencil->isRunning()) {
        stencil->onEnter();
    }
}

void ClippingNode::exitStencil()
{
    // Held: a callback under the stencil may set another one, which enters
    // while this node runs and so leaves as well.
    for (std::shared_ptr<Node> stencil = stencil_; stencil && stencil->isRunning();) {
        stencil->onExit();
        // If the exit of A set B, B is taken next and exits too; if A is still in place, null ends
        // the loop.
        stencil = stencil == stencil_ ? nullptr : stencil_;
    }
}

Rect ClippingNode::getStencilArea() const
{
    if (!stencil_) {
        return {};
    }
    if (const auto* draw = dynamic_cast<const DrawNode*>(stencil_.get())) {
        // The shapes' box is in the draw node's space, so it is moved into this node's. It can be
        // larger than the polygons that clipContains tests.
        return draw->getNodeToParentTransform().apply(draw->getShapesBoundingBox());
    }
    return stencil_->getBoundingBox();
}

bool ClippingNode::clipContains(Vec2 world) const
{
    bool inside = false;
    if (stencil_) {
        const Vec2 local = convertToNodeSpace(world);
        if (const auto* draw = dynamic_cast<const DrawNode*>(stencil_.get())) {
            // The opposite direction to getStencilArea: the point goes into the draw node's space,
            // where its polygons are.
            inside = draw->containsPoint(draw->getParentToNodeTransform().apply(local));
        } else {
            inside = getStencilArea().containsPoint(local);
        }
    }
    // Inversion flips the result: without a stencil inside is false, so nothing is contained
    // normally and every point is when inverted.
    return inside != inverted_;
}

void ClippingNode::onEnter()
{
    // The node enters before its stencil and, in onExit, leaves after it, so the stencil runs only
    // within the node's own run.
    Node::onEnter();
    enterStencil();
}

void ClippingNode::onExit()
{
    exitStencil();
    Node::onExit();
}

std::string ClippingNode::describe() const
{
    std::string line = Node::describe();
    if (stencil_) {
        appendRect(line, "stencil", getStencilArea());
    } else {
        line += " stencil=none";
    }
    if (inverted_) {
        line += " inverted";
    }
    char threshold[48];
    if (alphaThreshold_ != 1) {
        std::snprintf(threshold, sizeof threshold, " alphaThreshold=%g", static_cast<double>(alphaThreshold_));
        line += threshold;
    }
    return line;
}

}  // namespace engine
