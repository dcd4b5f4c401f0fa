#pragma once
// A decoded image: RGBA pixels, 8 bits a channel, rows from the top.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Image {
public:
    // The most pixels an image may declare (64 MiB of RGBA).
    static constexpr std::size_t kMaxPixels = std::size_t{4096} * 4096;

    // PNG or JPEG (any format the decoder knows); nothing for empty, truncated
    // or unknown data, nor for an image declaring more than kMaxPixels.
    static std::optional<Image> decode(std::string_view bytes);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Channels in the file (1 grey, 2 grey and alpha, 3 RGB, 4 RGBA).
    int getFileChannels() const { return fileChannels_; }
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }
    // The pixel at column x, row y from the top; transparent black outside.
    Color4B pixelAt(int x, int y) const;

private:
    Image(int width, int height, int channels, std::vector<std::uint8_t> pixels)
        : width_(width), height_(height), fileChannels_(channels), pixels_(std::move(pixels))
    {}

    int width_;
    int height_;
    int fileChannels_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
