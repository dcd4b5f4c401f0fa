#pragma once
// Textures (decoded images shared by sprites) and the cache that loads them.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

class FileUtils;

class Texture {
public:
    Texture(Image image, std::string key) : image_(std::move(image)), key_(std::move(key)) {}
    int getPixelsWide() const { return image_.getWidth(); }
    int getPixelsHigh() const { return image_.getHeight(); }
    Size getContentSize() const
    {
        return {static_cast<float>(image_.getWidth()), static_cast<float>(image_.getHeight())};
    }
    const Image& getImage() const { return image_; }
    // The cache key: the resolved full path, or the key given with the bytes.
    const std::string& getKey() const { return key_; }

private:
    Image image_;
    std::string key_;
};

class TextureCache {
public:
    // Relative paths resolve through `files`; without it, paths are used as given.
    explicit TextureCache(const FileUtils* files = nullptr) : files_(files) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of an image file, loaded once; null when the file is missing
    // or does not decode (a failure is not cached).
    std::shared_ptr<Texture> addImage(std::string_view path);
    // The texture of encoded bytes under `key`; an existing texture of that key
    // is returned as it is. Null when the bytes do not decode.
    std::shared_ptr<Texture> addImage(std::string_view bytes, std::string key);
    // By key, or by a path that resolves to a cached file.
    std::shared_ptr<Texture> getTextureForKey(std::string_view key) const;
    void removeTextureForKey(std::string_view key);
    void removeAllTextures() { textures_.clear(); }
    std::size_t textureCount() const { return textures_.size(); }

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::string resolve(std::string_view path) const;
    std::unordered_map<std::string, std::shared_ptr<Texture>, StringHash, std::equal_to<>>::const_iterator findKey(
        std::string_view key) const;

    const FileUtils* files_;
    std::unordered_map<std::string, std::shared_ptr<Texture>, StringHash, std::equal_to<>> textures_;
};

}  // namespace engine
