// UTF-8 text in a bitmap font, anchored at its centre. It is as large as its box, or else as its text, from the
// moment that either is set.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

#include <string>
#include <string_view>

namespace engine {

class BitmapLabel : public Node {
public:
    explicit BitmapLabel(std::string_view fontFile, std::string_view text = {}, const TextFormat& format = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setFont(std::string_view fontFile);

    /// Lines wrap at the box's width, and a text that is too long shrinks to stay inside. With a height of 0 the
    /// label grows downward instead.
    void setBox(Size box, HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// For a label without a box: a wider text shrinks to this width.
    void setMaxWidth(float width);
    /// Without its outline a font's letters are drawn alone, in the label's colour: for dark text on a pale ground.
    void setOutlined(bool outlined) { outlined_ = outlined; }

    const TextLayout& layout() const { return layout_; }
    std::string_view caption() const override { return text_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    void layOut();

    Ref<BitmapFont> font_;
    std::string text_;
    TextFormat format_;
    TextLayout layout_;
    bool outlined_ = true;
};

} // namespace engine
