// Pictures and the named regions of them, with their two caches. Emptying a cache never harms what is in use.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/NameMap.h"
#include "engine/base/Object.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Image.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in premultiplied alpha. It reaches the graphics driver only once there is a context to take it.
class Texture : public Object {
public:
    explicit Texture(Image image, float contentScale = 1);
    ~Texture() override;

    /// In design pixels.
    Size size() const { return {pixelSize_.width / contentScale_, pixelSize_.height / contentScale_}; }
    /// In its own pixels: size() times contentScale().
    Size pixelSize() const { return pixelSize_; }
    float contentScale() const { return contentScale_; }
    bool isOpaque() const { return opaque_; }
    /// The texture coordinates of a region given in its own pixels, from the upper-left corner.
    Rect uvOf(const Rect& region) const;

    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };
    void setSampling(Filter filter, Wrap wrap);

    /// Makes it the driver's current texture. Needs a context.
    void bind();

private:
    std::vector<Color> pixels_; // Until the driver has them.
    Size pixelSize_;
    float contentScale_;
    unsigned handle_ = 0;
    Filter filter_ = Filter::Linear;
    Wrap wrap_ = Wrap::Clamp;
    bool samplingChanged_ = true;
    bool opaque_ = true;
};

/// A named region of a texture.
class SpriteFrame : public Object {
public:
    /// `region` is in the texture's own pixels, from its upper-left corner.
    SpriteFrame(std::string name, Ref<Texture> texture, const Rect& region, bool opaque = false);
    /// The whole texture.
    SpriteFrame(std::string name, const Ref<Texture>& texture);

    const std::string& name() const { return name_; }
    Texture& texture() const { return *texture_; }
    /// In design pixels.
    Size size() const { return size_; }
    const Rect& uv() const { return uv_; }
    /// The texture coordinates of a part given in design pixels, from the frame's upper-left corner.
    Rect uvOf(const Rect& part) const;
    bool isOpaque() const { return opaque_; }

private:
    std::string name_;
    Ref<Texture> texture_;
    Size size_;
    Rect uv_;
    bool opaque_;
};

class TextureCache {
public:
    /// The picture file of that name or absolute path, loaded on first use. Null, and reported, when it is missing
    /// or damaged, or claims absurd dimensions.
    Ref<Texture> load(std::string_view file);
    /// The whole of that picture as a frame named after it.
    Ref<SpriteFrame> loadFrame(std::string_view file);
    void remove(std::string_view file);
    void clear() { pictures_.clear(); }

private:
    NameMap<Ref<SpriteFrame>> pictures_;
};

class FrameCache {
public:
    /// Adds the frames of a ".plist" sheet. Adding one that is loaded costs nothing.
    void addSheet(std::string_view plist);
    /// The same for several sheets, whose pictures share one texture where they fit together: pictures of those that
    /// lie between one another on the screen are then drawn with one call. Those of them loaded already on another
    /// texture are read again to join the rest.
    void addSheets(std::span<const std::string> plists);
    void removeSheet(std::string_view plist);
    void clear() { sheets_.clear(); }

    /// Null, and reported, when no loaded sheet has it. Of several sheets that do, the one added last counts.
    Ref<SpriteFrame> get(std::string_view name);
    [[nodiscard]] bool contains(std::string_view name) const { return find(name) != nullptr; }

    /// A sheet read but not added yet.
    struct SheetSource {
        std::string name;
        PropertyList list;
        Image image;
        int scale = 1;
    };
    /// Where each picture lies on a shared texture, in its pixels from the upper-left corner.
    struct Packing {
        std::vector<Vec2> places;
        Size size;
    };

private:
    struct Sheet {
        std::string name;
        NameMap<Ref<SpriteFrame>> frames;
    };

    static std::optional<SheetSource> readSheet(std::string_view plist);
    /// Adds sheets of one scale, on one texture when they fit on it.
    void addSharing(std::vector<SheetSource>& sources);
    SpriteFrame* find(std::string_view name) const;
    /// Whether all of them are loaded, on one texture.
    bool shareOneTexture(std::span<const std::string> plists) const;

    std::vector<Sheet> sheets_;
};

TextureCache& textures();
FrameCache& frames();

/// The picture that a sheet or a font at `ownerPath` names. It lies beside its owner, has its scale, and is in no
/// cache: it goes when the last frame or glyph of it does. Null, and reported, when it cannot be loaded.
Ref<Texture> loadTextureBeside(const std::string& ownerPath, std::string_view file, int contentScale);

} // namespace engine
