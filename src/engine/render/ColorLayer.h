// A layer filled with one colour.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    /// The fill's alpha is its own: unlike the node's opacity, it does not fade the children.
    explicit ColorLayer(Color fill) : fill_(fill) {}
    ColorLayer(Color fill, Size size) : fill_(fill) { setSize(size); }

    Color fill() const { return fill_; }
    void setFill(Color fill) { fill_ = fill; }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    Color fill_;
};

} // namespace engine
