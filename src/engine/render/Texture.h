// Pictures and the named regions of them, with their two caches. Emptying a cache never harms what is in use.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <string>
#include <string_view>

namespace engine {

/// A picture in premultiplied alpha. It reaches the graphics driver only once there is a context to take it.
class Texture : public Object {
public:
    /// In design pixels.
    Size size() const;
    /// In its own pixels: size() times contentScale().
    Size pixelSize() const;
    float contentScale() const;
    bool isOpaque() const;

    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };
    void setSampling(Filter filter, Wrap wrap);
};

/// A named region of a texture.
class SpriteFrame : public Object {
public:
    const std::string& name() const;
    Texture& texture() const;
    /// In design pixels.
    Size size() const;
};

class TextureCache {
public:
    /// The picture file of that name or absolute path, loaded on first use. Null, and reported, when it is missing
    /// or damaged, or claims absurd dimensions.
    Ref<Texture> load(std::string_view file);
    /// The whole of that picture as a frame named after it.
    Ref<SpriteFrame> loadFrame(std::string_view file);
    void remove(std::string_view file);
    void clear();
};

class FrameCache {
public:
    /// Adds the frames of a ".plist" sheet. Adding one that is loaded costs nothing.
    void addSheet(std::string_view plist);
    void removeSheet(std::string_view plist);
    void clear();

    /// Null, and reported, when no loaded sheet has it.
    Ref<SpriteFrame> get(std::string_view name);
    [[nodiscard]] bool contains(std::string_view name) const;
};

TextureCache& textures();
FrameCache& frames();

} // namespace engine
