#pragma once
// Clipping nodes: their descendants show (and can be hit) only inside a clip
// area.

#include <memory>

#include "engine/Node.h"

namespace engine {

// Clips to a rectangle of its own space, edges included.
class ClippingRectangleNode : public Node {
public:
    static std::shared_ptr<ClippingRectangleNode> create();
    static std::shared_ptr<ClippingRectangleNode> create(Rect clippingRegion);

    const char* typeName() const override { return "ClippingRectangleNode"; }
    void setClippingRegion(Rect region) { region_ = region; }
    Rect getClippingRegion() const { return region_; }
    // When off, nothing is clipped.
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    bool clipContains(Vec2 world) const override;
    std::string describe() const override;

private:
    Rect region_;
    bool enabled_ = true;
};

// Clips to the area of a stencil node, or to everything outside it when
// inverted. The stencil is not a child: it is placed in this node's space,
// enters and exits with it. A draw node's area is its filled polygons; any
// other stencil's area is its bounding box (edges included). Without a
// stencil the area is empty. The alpha threshold is recorded only.
class ClippingNode : public Node {
public:
    static std::shared_ptr<ClippingNode> create(std::shared_ptr<Node> stencil = nullptr);

    const char* typeName() const override { return "ClippingNode"; }
    void setStencil(std::shared_ptr<Node> stencil);
    const std::shared_ptr<Node>& getStencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    // The box of the stencil's area in this node's space (empty without a stencil).
    Rect getStencilArea() const;
    bool clipContains(Vec2 world) const override;

    void onEnter() override;
    void onExit() override;
    std::string describe() const override;

private:
    // The stencil enters or exits unless it already has.
    void enterStencil();
    void exitStencil();

    std::shared_ptr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
