/*
 * Renders SVG to pixels with librsvg and Cairo, copies images into each other and writes them as
 * PNG. makeDrawing wraps bare elements into a document, which render draws at a whole-number
 * scale. Pixels are 32-bit ARGB with the colours already multiplied by alpha, as Cairo wants them;
 * toPng has to undo that.
 */
#include "bake/art/Image.h"

#include "bake/art/Owned.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

// Takes over the error, which may be null. The exception copies the message before `owned` frees
// it.
[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::invalid_argument(error ? error->message : "the drawing cannot be rendered");
}

} // namespace

Drawing makeDrawing(const std::string& elements, int width, int height) {
    // The viewBox equals the size, so one unit is one pixel at scale 1.
    return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
                        width, height, elements),
            width, height};
}

Image Image::render(const Drawing& drawing, int scale) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
    if (!document)
        fail(error);

    Image image(drawing.width * scale, drawing.height * scale);
    // Cairo draws straight into the image's own pixels, so these must not move while the surface
    // is in use.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels_.data()), CAIRO_FORMAT_ARGB32,
                                            image.width_, image.height_, image.width_ * 4));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(image.width_), double(image.height_)};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error))
        fail(error);
    // Cairo may hold drawing back until the flush, and the image is returned before the surface is
    // destroyed.
    cairo_surface_flush(surface.get());
    return image;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](uint32_t pixel) { return pixel >> 24 == 0xff; });
}

// Clamping repeats the outermost pixels into the border, corners included. The target needs
// `extrusion` pixels to spare on every side, as layOut arranges.
void Image::paste(const Image& source, int left, int top, int extrusion) {
    for (int y = -extrusion; y < source.height_ + extrusion; ++y) {
        const int row = std::clamp(y, 0, source.height_ - 1);
        for (int x = -extrusion; x < source.width_ + extrusion; ++x)
            pixels_[size_t((top + y) * width_ + left + x)] = source.at(std::clamp(x, 0, source.width_ - 1), row);
    }
}

std::string Image::toPng() const {
    const bool opaque = isOpaque();
    std::vector<uint8_t> samples(pixels_.size() * (opaque ? 3 : 4));
    uint8_t* sample = samples.data();
    for (const uint32_t pixel : pixels_) {
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Divides the alpha out again, rounding to the nearest: a channel of 64 at alpha 128
            // gives (64 * 255 + 64) / 128 = 128. Alpha 0 must be left out, as it would divide by
            // zero.
            const uint32_t channel = pixel >> shift & 0xff;
            *sample++ = uint8_t(alpha == 0 || alpha == 0xff ? channel : (channel * 0xff + alpha / 2) / alpha);
        }
        if (!opaque)
            *sample++ = uint8_t(alpha);
    }

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width_),
                  .height = png_uint_32(height_),
                  .format = opaque ? png_uint_32(PNG_FORMAT_RGB) : png_uint_32(PNG_FORMAT_RGBA),
                  .flags = PNG_IMAGE_FLAG_FAST};
    // First the upper bound for the buffer; the write then replaces it with the real length, which
    // the returned string needs.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&png, bytes.get(), &size, 0, samples.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return {bytes.get(), size};
}

} // namespace bake
