/*
 * Plain value types for 2D layout and colour, with the arithmetic on them. A rectangle keeps an
 * origin and a size and derives its other edges on demand; transforms are chained with concat,
 * reversed with invert, and applied to points or whole rectangles. Nothing here allocates or
 * shares state, and sizes are not checked for being negative.
 */
#pragma once
// Points, sizes, rectangles, colours and 2D affine transforms (y grows upwards).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    Vec2& operator+=(Vec2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
};

struct Size {
    float width = 0;
    float height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A negative size is stored as given: getMaxX() then lies below getMinX(), isEmpty() is true and
// containsPoint() holds for no point.
struct Rect {
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(Vec2 o, Size s) : origin(o), size(s) {}
    Rect(float x, float y, float w, float h) : origin{x, y}, size{w, h} {}
    friend bool operator==(const Rect&, const Rect&) = default;

    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height / 2; }
    // Empty does not mean that no point matches: Rect(2, 3, 0, 0) is empty, yet containsPoint({2,
    // 3}) is true because edges are included.
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    // Edges included.
    bool containsPoint(Vec2 p) const
    {
        // A NaN coordinate fails these comparisons, which is what makes points mapped by a
        // singular inverse miss.
        return p.x >= origin.x && p.x <= origin.x + size.width && p.y >= origin.y && p.y <= origin.y + size.height;
    }
    // Touching edges count as intersecting.
    bool intersectsRect(const Rect& o) const
    {
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY()
                 || o.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& o) const
    {
        // Empty rectangles are not skipped: Rect() united with Rect(5, 5, 2, 2) gives (0, 0, 7,
        // 7), since the origin of the empty one still counts.
        const float minX = std::min(getMinX(), o.getMinX());
        const float minY = std::min(getMinY(), o.getMinY());
        const float maxX = std::max(getMaxX(), o.getMaxX());
        const float maxY = std::max(getMaxY(), o.getMaxY());
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    friend bool operator==(const Color3B&, const Color3B&) = default;
};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(const Color4B&, const Color4B&) = default;
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    // The defaults form the identity, which identity() relies on.
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;
    friend bool operator==(const AffineTransform&, const AffineTransform&) = default;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This transform first, then `then`.
    AffineTransform concat(const AffineTransform& then) const
    {
        const AffineTransform& t = then;
        // Order matters: scaling by 2 and then moving by (3, 0) takes (1, 1) to (5, 2), while
        // moving first and then scaling takes it to (8, 2).
        return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
                c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
    }

    // A singular transform (a zero scale) inverts to all NaN: every point it
    // maps lies nowhere, so no rectangle contains it.
    AffineTransform invert() const
    {
        const float det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            return {nan, nan, nan, nan, nan, nan};
        }
        const float k = 1 / det;
        // The last two terms undo the translation in the inverted axes. For a scale of 2 with tx =
        // 6, k is 0.25, a becomes 0.5 and tx becomes -3, so x = 8 maps back to 1.
        return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
    }

    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const
    {
        // All four corners are needed, since a rotation or negative scale changes which ones are
        // extreme. A quarter turn (a 0, b 1, c -1, d 0) takes Rect(0, 0, 4, 2) to (-2, 0, 2, 4).
        const Vec2 p0 = apply(r.origin);
        const Vec2 p1 = apply(Vec2{r.getMaxX(), r.getMinY()});
        const Vec2 p2 = apply(Vec2{r.getMinX(), r.getMaxY()});
        const Vec2 p3 = apply(Vec2{r.getMaxX(), r.getMaxY()});
        const float minX = std::min({p0.x, p1.x, p2.x, p3.x});
        const float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
        const float minY = std::min({p0.y, p1.y, p2.y, p3.y});
        const float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

}  // namespace engine
