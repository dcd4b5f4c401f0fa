/*
 * Stores every shape as a polygon and answers geometric questions about the stored points: whether
 * a point is inside, and which box surrounds them all. Circles and rectangles are turned into
 * corner lists when drawn, so the queries need only one algorithm. Each stored polygon has at
 * least three points, and the bounding box relies on that.
 */
#include "engine/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace engine {

namespace {

// On the segment a-b, within a small tolerance of its length.
bool onSegment(Vec2 p, Vec2 a, Vec2 b)
{
    const double abx = static_cast<double>(b.x) - a.x;
    const double aby = static_cast<double>(b.y) - a.y;
    const double apx = static_cast<double>(p.x) - a.x;
    const double apy = static_cast<double>(p.y) - a.y;
    const double len2 = abx * abx + aby * aby;
    const double cross = abx * apy - aby * apx;
    // The tolerance grows with the segment, because float coordinates lose absolute precision as
    // they grow: length 100 gives 0.001, and lengths up to 1 give 0.00001.
    const double tolerance = 1e-5 * std::max(1.0, std::sqrt(len2));
    // Both ends coincide, so there is no direction to measure against and the division by the
    // length below must be avoided.
    if (len2 == 0) {
        return std::abs(apx) <= tolerance && std::abs(apy) <= tolerance;
    }
    // The cross product divided by the length is the distance of p from the infinite line through
    // a and b.
    if (std::abs(cross) / std::sqrt(len2) > tolerance) {
        return false;
    }
    // The dot product runs from 0 at a to len2 at b, so values outside that range lie beyond an
    // end.
    const double dot = abx * apx + aby * apy;
    return dot >= -tolerance && dot <= len2 + tolerance;
}

bool insidePolygon(const std::vector<Vec2>& pts, Vec2 p)
{
    bool inside = false;
    const std::size_t n = pts.size();
    // j trails i and starts at the last point, so the closing edge is tested too. Without points,
    // n - 1 wraps around but the loop never runs.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = pts[i];
        const Vec2 b = pts[j];
        if (onSegment(p, a, b)) {
            return true;
        }
        // True when exactly one end is above p. This skips horizontal edges, which would divide by
        // zero, and counts a corner shared by two rising edges once.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = static_cast<double>(b.x - a.x) * (p.y - a.y) / static_cast<double>(b.y - a.y) + a.x;
            // Counts the edges crossed to the right of p. For (5,5) in the square from (0,0) to
            // (10,10), the right edge crosses at x = 10 and flips the result, the left at x = 0
            // does not, so the point is inside.
            if (static_cast<double>(p.x) < x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

}  // namespace

void DrawNode::drawPolygon(std::span<const Vec2> points, Color4F fill, float borderWidth, Color4F border)
{
    if (points.size() < 3) {
        return;
    }
    polygons_.push_back(Polygon{{points.begin(), points.end()}, fill, borderWidth, border});
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, float angle, unsigned segments, float scaleX, float scaleY,
                               Color4F color)
{
    if (segments < 3) {
        return;
    }
    std::vector<Vec2> points;
    points.reserve(segments);
    // The last corner is one step short of a full turn, as the polygon closes itself. Four
    // segments at angle 0 and radius 10 give about (10,0), (0,10), (-10,0) and (0,-10) around the
    // centre.
    const double step = 2 * std::numbers::pi / segments;
    for (unsigned i = 0; i < segments; ++i) {
        const double a = static_cast<double>(angle) + step * i;
        points.push_back({static_cast<float>(radius * std::cos(a) * scaleX + center.x),
                          static_cast<float>(radius * std::sin(a) * scaleY + center.y)});
    }
    polygons_.push_back(Polygon{std::move(points), color, 0, {}});
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F color)
{
    // The corners go around the outline; listing them crosswise would make a self-intersecting
    // shape.
    const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawSolidPoly(corners, color);
}

bool DrawNode::containsPoint(Vec2 point) const
{
    return std::any_of(polygons_.begin(), polygons_.end(),
                       [point](const Polygon& poly) { return poly.fill.a > 0 && insidePolygon(poly.points, point); });
}

Rect DrawNode::getShapesBoundingBox() const
{
    if (polygons_.empty()) {
        return {};
    }
    // Starts from a real point, since starting from zero would stretch the box to the origin.
    float minX = polygons_.front().points.front().x;
    float maxX = minX;
    float minY = polygons_.front().points.front().y;
    float maxY = minY;
    for (const Polygon& poly : polygons_) {
        for (const Vec2 p : poly.points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::string DrawNode::describe() const
{
    std::string line = Node::describe();
    const Rect box = getShapesBoundingBox();
    char shapes[160];
    std::snprintf(shapes, sizeof shapes, " polygons=%zu shapes=(%g,%g,%g,%g)", polygons_.size(),
                  static_cast<double>(box.origin.x), static_cast<double>(box.origin.y),
                  static_cast<double>(box.size.width), static_cast<double>(box.size.height));
    line += shapes;
    return line;
}

}  // namespace engine
