#pragma once
// Sprite frames (a rectangle of a texture) and the cache of named frames.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace engine {

class SpriteFrame {
public:
    // A null texture gives a null frame.
    static std::shared_ptr<SpriteFrame> create(std::shared_ptr<Texture> texture, Rect rect);
    // The whole texture.
    static std::shared_ptr<SpriteFrame> create(std::shared_ptr<Texture> texture);
    SpriteFrame(std::shared_ptr<Texture> texture, Rect rect) : texture_(std::move(texture)), rect_(rect) {}

    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    // In texture pixels.
    Rect getRect() const { return rect_; }

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
};

class SpriteFrameCache {
public:
    SpriteFrameCache() = default;
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Replaces a frame of the same name; a null frame is ignored.
    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, std::string name);
    std::shared_ptr<SpriteFrame> getSpriteFrameByName(std::string_view name) const;
    void removeSpriteFrameByName(std::string_view name);
    void removeSpriteFrames() { frames_.clear(); }
    std::size_t frameCount() const { return frames_.size(); }

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<SpriteFrame>, StringHash, std::equal_to<>> frames_;
};

}  // namespace engine
