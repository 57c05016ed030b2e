/*
 * Draws an SVG document with librsvg through Cairo straight into the memory of an image, then
 * turns those pixels in place from Cairo's layout into the separate colour and opacity bytes that
 * the image holds. Faults that librsvg reports become a ContentError at the caller's place.
 */
#include "pack/Svg.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

namespace pack {
namespace {

// Cairo keeps a pixel as one word of opacity, red, green and blue, the colours premultiplied.
void FromCairo(engine::Image& image)
{
    for (size_t i = 0; i < image.pixels.size(); i += engine::Image::Channels) {
        std::uint32_t word = 0;
        // The word is copied out first, because the loop below overwrites the same four bytes.
        std::memcpy(&word, &image.pixels[i], sizeof word);
        const std::uint32_t opacity = word >> 24;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = (word >> (16 - 8 * channel)) & UINT8_MAX;
            // Undoes the premultiplying, rounded to the nearest: a stored 64 at opacity 128 gives
            // (16320 + 64) / 128 = 128. Full transparency has no colour to recover and would
            // divide by zero.
            image.pixels[i + channel] = opacity == 0 ? 0 : (value * UINT8_MAX + opacity / 2) / opacity;
        }
        image.pixels[i + 3] = opacity;
    }
}

}  // namespace

engine::Image RenderSvg(std::string_view document, engine::PixelSize size, const engine::SourceLine& where)
{
    engine::Image image(size.width, size.height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, size.width, size.height,
                                            size.width * engine::Image::Channels),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    if (!drawing || !rsvg_handle_render_document(drawing.get(), pen.get(), &viewport, &error)) {
        const std::unique_ptr<GError, decltype(&g_error_free)> fault(error, g_error_free);
        throw engine::ContentError(where, fault->message);
    }
    // Cairo may still hold back drawing, so it must finish before the pixels are read behind its
    // back.
    cairo_surface_flush(surface.get());
    FromCairo(image);
    return image;
}

}  // namespace pack
