/*
 * Shows text by cutting one fixed-size cell per byte out of a picture. The constructor and setText
 * run layOut, which stores a quad for each character found in the row, and draw submits them in
 * one call.
 */
#include "engine/text/CharMapLabel.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <fmt/core.h>

namespace engine {

CharMapLabel::CharMapLabel(std::string_view pictureFile, Size cell, char first, std::string_view text)
    : picture_(textures().loadFrame(pictureFile)), cell_(cell), first_(first), text_(text) {
    setAnchor(anchor::kCenter);
    layOut();
}

void CharMapLabel::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void CharMapLabel::layOut() {
    // Counts every byte, also those without a picture, so the size depends on the length of the
    // text alone.
    setSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
    quads_.clear();
    if (!picture_)
        return;
    Rect box = Rect::of(cell_);
    for (const char character : text_) {
        // With '0' as the first character and cells 12 wide, '3' starts at 36. A character before
        // the first gets a negative x and fails the check below.
        const Rect cell{cell_.width * static_cast<float>(character - first_), 0, cell_.width, cell_.height};
        if (cell.x >= 0 && cell.right() <= picture_->size().width)
            quads_.push_back({box, picture_->uvOf(cell)});
        else if (character != ' ')
            reportMissing("glyph", fmt::format("'{}' in {}", character, picture_->name()));
        // Moves on even when nothing was added, which leaves a gap for spaces and unknown
        // characters.
        box.x += cell_.width;
    }
}

void CharMapLabel::draw(Renderer& renderer, const DrawState& state) const {
    if (picture_)
        renderer.drawQuads(quads_, renderer.snapped(state.transform), {&picture_->texture(), color(), state.alpha});
}

} // namespace engine
