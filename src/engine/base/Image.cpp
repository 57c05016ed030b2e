/*
 * Converts pictures between PNG bytes and plain pixels, and copies one picture into another.
 */
#include "engine/base/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

namespace engine {

void Image::Paste(const Image& source, int x, int y)
{
    // Goes row by row, because the two pictures may differ in width.
    for (int row = 0; row < source.height; ++row)
        std::copy_n(source.At(0, row), source.width * Channels, At(x, y + row));
}

std::optional<Image> DecodePng(std::string_view bytes)
{
    int width = 0;
    int height = 0;
    // Asks for four channels whatever the file holds, so the result is exactly as long as the
    // pixels of an Image of that size.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, nullptr, Image::Channels);
    if (!pixels)
        return std::nullopt;

    Image image(width, height);
    std::copy_n(pixels, image.pixels.size(), image.pixels.begin());
    stbi_image_free(pixels);
    return image;
}

std::string EncodePng(const Image& image)
{
    std::string bytes;
    // The library passes back the pointer to `bytes`, through which each chunk is added.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, image.width, image.height, Image::Channels, image.pixels.data(), 0);
    return bytes;
}

}  // namespace engine
