#pragma once
// Sprites: an image (a texture, or a rectangle of one) as a node. The content
// size is the image's size; the anchor defaults to the centre.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite: no image, size 0 x 0.
    static std::shared_ptr<Sprite> create();
    // Null when the image is missing or does not decode.
    static std::shared_ptr<Sprite> create(TextureCache& cache, std::string_view path);
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture, Rect rect);
    static std::shared_ptr<Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    // Null when the cache has no frame of that name.
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const SpriteFrameCache& cache, std::string_view name);

    Sprite() { setAnchorPoint({0.5f, 0.5f}); }
    const char* typeName() const override { return "Sprite"; }

    // Each of these shows the whole new image (or the given rectangle) and
    // takes its size as the content size. A failed load changes nothing.
    bool setTexture(TextureCache& cache, std::string_view path);
    void setTexture(std::shared_ptr<Texture> texture);
    void setTexture(std::shared_ptr<Texture> texture, Rect rect);
    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    bool setSpriteFrame(const SpriteFrameCache& cache, std::string_view name);

    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    // The shown rectangle of the texture, in texture pixels.
    Rect getTextureRect() const { return textureRect_; }
    // What the sprite shows, as it was named: the path, the frame name or the
    // texture key; empty for an empty sprite.
    const std::string& getImageName() const { return imageName_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    std::string describe() const override;

protected:
    void show(std::shared_ptr<Texture> texture, Rect rect, std::string name);

private:
    std::shared_ptr<Texture> texture_;
    Rect textureRect_;
    std::string imageName_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

// A nine-slice sprite: the cap insets (a rectangle of the image, in image
// pixels) split it into corners that keep their size, edges that stretch along
// one axis and a centre that stretches along both. The preferred size is the
// content size. Insets are recorded as given; an empty rectangle means the
// centre third of each axis.
class Scale9Sprite : public Sprite {
public:
    static std::shared_ptr<Scale9Sprite> create();
    // Null when the image is missing or does not decode.
    static std::shared_ptr<Scale9Sprite> create(TextureCache& cache, std::string_view path, Rect capInsets = {});
    static std::shared_ptr<Scale9Sprite> createWithTexture(std::shared_ptr<Texture> texture, Rect capInsets = {});

    const char* typeName() const override { return "Scale9Sprite"; }

    void setCapInsets(Rect insets) { capInsets_ = insets; }
    Rect getCapInsets() const { return capInsets_; }
    // The insets in use: the given ones, or the centre third when they are empty.
    Rect getEffectiveCapInsets() const;
    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The image's own size.
    Size getOriginalSize() const { return getTextureRect().size; }

    std::string describe() const override;

private:
    Rect capInsets_;
};

}  // namespace engine
