/*
 * Keeps a finished layout of its text and draws it from there. Every setter here that changes the
 * text, font or format ends in layOut, which replaces the quads and the node's size together; draw
 * then just submits the stored quads. Outlining is a matter of paint, so it needs no new layout.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/text/BitmapFont.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view fontFile, std::string_view text, const TextFormat& format)
    : text_(text), format_(format) {
    setAnchor(anchor::kCenter);
    // This also does the first layout, so the text and format have to be set before it.
    setFont(fontFile);
}

void BitmapLabel::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void BitmapLabel::setFont(std::string_view fontFile) {
    font_ = fonts().load(fontFile);
    layOut();
}

void BitmapLabel::setBox(Size box, HAlign horizontal, VAlign vertical) {
    format_.box = box;
    // Leaves the layout to setAlignment, so that the box and the alignment take effect in one
    // pass.
    setAlignment(horizontal, vertical);
}

void BitmapLabel::setAlignment(HAlign horizontal, VAlign vertical) {
    format_.horizontal = horizontal;
    format_.vertical = vertical;
    layOut();
}

void BitmapLabel::setMaxWidth(float width) {
    format_.maxWidth = width;
    layOut();
}

void BitmapLabel::layOut() {
    // Without a font the label has no glyphs but keeps the size of its box.
    layout_ = font_ ? layOutText(*font_, text_, format_) : TextLayout{format_.box};
    setSize(layout_.size);
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) const {
    // This guards font_ as well: layOut produces glyphs only with a font.
    if (layout_.glyphs.empty())
        return;
    const Transform transform = renderer.snapped(state.transform);
    Paint paint{.texture = &font_->texture(), .color = color(), .alpha = state.alpha, .brightOnly = !outlined_};
    renderer.drawQuads(layout_.glyphs, transform, paint);
    if (!outlined_)
        return;
    // Gives each letter back what its neighbour's outline has covered of it. On faded text that would show.
    constexpr float kNearlySolid = 0.9f;
    if (state.alpha > kNearlySolid) {
        // The strips are drawn over the finished letters, so this pass must come second.
        paint.brightOnly = true;
        renderer.drawQuads(layout_.overlaps, transform, paint);
    }
}

} // namespace engine
