/*
 * Holds a picture's pixels until a graphics context can take them, and works out texture
 * coordinates for regions of it. The constructor premultiplies the pixels and uploads them at once
 * if there is a context; otherwise the first bind() does. Frames convert their region once, when
 * made, and keep the texture alive by their reference.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

namespace engine {
namespace {

std::uint8_t scaled(std::uint8_t channel, std::uint8_t alpha) {
    // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.9 and gives 101.
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

} // namespace

Texture::Texture(Image image, float contentScale)
    : pixels_(std::move(image.pixels)),
      pixelSize_{static_cast<float>(image.width), static_cast<float>(image.height)},
      contentScale_(contentScale) {
    for (Color& pixel : pixels_) {
        if (pixel.a == 255)
            continue;
        pixel = {scaled(pixel.r, pixel.a), scaled(pixel.g, pixel.a), scaled(pixel.b, pixel.a), pixel.a};
        opaque_ = false;
    }
    // Now rather than in the frame that first shows it.
    if (SDL_GL_GetCurrentContext())
        bind();
}

Texture::~Texture() {
    if (handle_)
        glDeleteTextures(1, &handle_);
}

Rect Texture::uvOf(const Rect& region) const {
    const auto [width, height] = pixelSize_;
    return {region.x / width, region.y / height, region.width / width, region.height / height};
}

void Texture::setSampling(Filter filter, Wrap wrap) {
    // Only notes the change, as there may be no context yet; the next bind() passes it on. A
    // change still waiting is not forgotten when the same values are set again.
    samplingChanged_ |= filter != filter_ || wrap != wrap_;
    filter_ = filter;
    wrap_ = wrap;
}

void Texture::bind() {
    if (!handle_)
        glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    if (!pixels_.empty()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(pixelSize_.width),
                     static_cast<GLsizei>(pixelSize_.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        // Assigning a new vector gives the memory back, which clear() would not. Being empty also
        // tells later calls that the upload is done.
        pixels_ = std::vector<Color>();
    }
    // The parameters belong to the texture bound above. The flag starts out true because the
    // driver's default filter expects mipmaps, which are not made here.
    if (std::exchange(samplingChanged_, false)) {
        const GLint filter = filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
        const GLint wrap = wrap_ == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
}

SpriteFrame::SpriteFrame(std::string name, Ref<Texture> texture, const Rect& region, bool opaque)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      size_{region.width / texture_->contentScale(), region.height / texture_->contentScale()},
      uv_(texture_->uvOf(region)),
      opaque_(opaque) {}

SpriteFrame::SpriteFrame(std::string name, const Ref<Texture>& texture)
    : SpriteFrame(std::move(name), texture, Rect::of(texture->pixelSize()), texture->isOpaque()) {}

Rect SpriteFrame::uvOf(const Rect& part) const {
    const auto [width, height] = texture_->size();
    // In a texture 256 wide, a part 32 from the left of a frame that starts at 0.5 begins at
    // 0.625.
    return {uv_.x + part.x / width, uv_.y + part.y / height, part.width / width, part.height / height};
}

} // namespace engine
