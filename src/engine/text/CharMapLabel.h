// Figures from a picture that is one row of equal cells, anchored at its centre. Cheap enough to set every frame.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CharMapLabel : public Node {
public:
    /// The cells stand for `first` and the characters that follow it in ASCII. A space is an empty cell.
    CharMapLabel(std::string_view pictureFile, Size cell, char first, std::string_view text = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    std::string_view caption() const override { return text_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    void layOut();

    Ref<SpriteFrame> picture_;
    Size cell_;
    char first_;
    std::string text_;
    std::vector<Quad> quads_;
};

} // namespace engine
