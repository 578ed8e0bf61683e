/*
 * Draws one untextured quad over the layer's own size, faded by the node's opacity.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

void ColorLayer::draw(Renderer& renderer, const DrawState& state) const {
    renderer.drawQuad({Rect::of(size())}, state.transform, {.color = fill_, .alpha = state.alpha});
}

} // namespace engine
