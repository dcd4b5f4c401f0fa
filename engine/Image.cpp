/*
 * Decodes image bytes with stb_image into an RGBA buffer that the image owns, and reads single
 * pixels from it. Bad input gives an empty optional, so an Image that exists has positive
 * dimensions and four bytes for each pixel.
 */
#include "engine/Image.h"

#include <climits>
#include <cstring>

#include <stb/stb_image.h>

namespace engine {

std::optional<Image> Image::decode(std::string_view bytes)
{
    // The decoder takes the length as an int, so a larger size could not be passed on.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The declared size is checked before any pixel memory is taken.
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                               &height, &channels)
        || width <= 0 || height <= 0
        || static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > kMaxPixels) {
        return std::nullopt;
    }
    // The final 4 forces RGBA output, while channels still reports what the file holds.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!data) {
        return std::nullopt;
    }
    if (width <= 0 || height <= 0) {
        stbi_image_free(data);
        return std::nullopt;
    }
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<std::uint8_t> pixels(size);
    std::memcpy(pixels.data(), data, size);
    stbi_image_free(data);
    return Image(width, height, channels, std::move(pixels));
}

Color4B Image::pixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0, 0, 0, 0};
    }
    // Widened before multiplying to avoid int overflow. At width 10, pixel (3, 2) starts at (2 *
    // 10 + 3) * 4 = 92.
    const std::size_t i
        = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

}  // namespace engine
