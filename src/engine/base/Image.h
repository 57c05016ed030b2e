#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture in memory: four bytes a pixel (red, green, blue, opacity, not premultiplied), top row first.
struct Image {
    static constexpr int Channels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(size_t{Channels} * columns * rows) {}

    std::uint8_t* At(int x, int y) { return &pixels[size_t{Channels} * (y * width + x)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[size_t{Channels} * (y * width + x)]; }

    // Copies another picture, which must fit, with its top left corner at (x, y).
    void Paste(const Image& source, int x, int y);
};

std::optional<Image> DecodePng(std::string_view bytes);
std::string EncodePng(const Image& image);

}  // namespace engine
