/*
 * Loads images into shared textures and hands the same texture out again while its key is in the
 * map. Both addImage overloads look in the map first, decode only on a miss and store only what
 * decoded. File textures and textures from bytes share that one map.
 */
#include "engine/Texture.h"

#include <optional>

#include "engine/FileUtils.h"

namespace engine {

std::string TextureCache::resolve(std::string_view path) const
{
    if (files_) {
        if (auto full = files_->fullPathForFilename(path)) {
            return std::move(*full);
        }
        // An empty path means not found; addImage stops on it.
        return {};
    }
    return std::string(path);
}

std::shared_ptr<Texture> TextureCache::addImage(std::string_view path)
{
    if (path.empty()) {
        return nullptr;
    }
    std::string key = resolve(path);
    if (key.empty()) {
        return nullptr;
    }
    if (auto it = textures_.find(key); it != textures_.end()) {
        return it->second;
    }
    const std::optional<std::string> bytes = files_ ? files_->getDataFromFile(key) : readWholeFile(key);
    if (!bytes) {
        return nullptr;
    }
    std::optional<Image> image = Image::decode(*bytes);
    if (!image) {
        return nullptr;
    }
    // The texture takes a copy of the key, so the next line may move the key into the map.
    auto texture = std::make_shared<Texture>(std::move(*image), key);
    textures_.emplace(std::move(key), texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::addImage(std::string_view bytes, std::string key)
{
    if (auto it = textures_.find(key); it != textures_.end()) {
        return it->second;
    }
    std::optional<Image> image = Image::decode(bytes);
    if (!image) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(*image), key);
    textures_.emplace(std::move(key), texture);
    return texture;
}

auto TextureCache::findKey(std::string_view key) const -> decltype(textures_)::const_iterator
{
    auto it = textures_.find(key);
    // The key as given goes first, so textures added from bytes are found without a file lookup.
    if (it == textures_.end() && files_) {
        if (auto full = files_->fullPathForFilename(key)) {
            it = textures_.find(*full);
        }
    }
    return it;
}

std::shared_ptr<Texture> TextureCache::getTextureForKey(std::string_view key) const
{
    auto it = findKey(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(std::string_view key)
{
    auto it = findKey(key);
    if (it != textures_.end()) {
        // Drops the cache's reference only; other holders keep the texture alive.
        textures_.erase(it);
    }
}

}  // namespace engine
