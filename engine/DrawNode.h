#pragma once
// A node that holds drawn shapes: filled polygons (solid circles and rects
// are polygons too). Nothing is rendered; the shapes are kept so that the
// node can serve as a clipping stencil (ClippingNode uses its filled area) and
// be tested. The content size stays as set (0 x 0 by default).

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

// Colour components from 0 to 1.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(const Color4F&, const Color4F&) = default;
};

class DrawNode : public Node {
public:
    struct Polygon {
        std::vector<Vec2> points;  // in the node's space
        Color4F fill;
        float borderWidth = 0;
        Color4F border;
    };

    static std::shared_ptr<DrawNode> create() { return std::make_shared<DrawNode>(); }
    const char* typeName() const override { return "DrawNode"; }

    // Fewer than three points draw nothing.
    void drawPolygon(std::span<const Vec2> points, Color4F fill, float borderWidth, Color4F border);
    void drawSolidPoly(std::span<const Vec2> points, Color4F color) { drawPolygon(points, color, 0, {}); }
    // A polygon of `segments` corners on the ellipse of radius r scaled by
    // (scaleX, scaleY) around the centre, the first at `angle` radians
    // (counter-clockwise from the x axis). Fewer than three segments draw nothing.
    void drawSolidCircle(Vec2 center, float radius, float angle, unsigned segments, float scaleX, float scaleY,
                         Color4F color);
    void drawSolidCircle(Vec2 center, float radius, float angle, unsigned segments, Color4F color)
    {
        drawSolidCircle(center, radius, angle, segments, 1, 1, color);
    }
    // The rectangle between two corners.
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
    void clear() { polygons_.clear(); }

    const std::vector<Polygon>& getPolygons() const { return polygons_; }
    // Whether a point of the node's space lies in a polygon whose fill is not
    // fully transparent, edges included (even-odd rule per polygon).
    bool containsPoint(Vec2 point) const;
    // The box around every polygon, in the node's space; empty without any.
    Rect getShapesBoundingBox() const;

    // Adds the number of polygons and their box.
    std::string describe() const override;

private:
    std::vector<Polygon> polygons_;
};

}  // namespace engine
