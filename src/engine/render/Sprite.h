// A picture in the scene, anchored at its centre. One whose picture is missing is empty and draws nothing.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(Ref<SpriteFrame> frame = nullptr);

    /// A frame of a loaded sheet.
    static Ref<Sprite> fromFrame(std::string_view name);
    /// A picture file.
    static Ref<Sprite> fromFile(std::string_view file);

    /// Each also takes the picture's size.
    void setFrame(Ref<SpriteFrame> frame);
    void setFrame(std::string_view name);
    void setFile(std::string_view file);
    const Ref<SpriteFrame>& frame() const { return frame_; }

    /// Mirrors the picture within its box; children stay where they are.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

    std::string_view caption() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    Ref<SpriteFrame> frame_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
