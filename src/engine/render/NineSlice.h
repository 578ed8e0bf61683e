// A picture that stretches to the node's size while its corners keep theirs. Anchored at its centre.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class NineSlice : public Node {
public:
    /// `center` is the part that stretches, measured from the picture's upper-left corner; an empty one stands for
    /// the middle third. The node starts at the picture's size; setSize() stretches it.
    explicit NineSlice(Ref<SpriteFrame> frame, Rect center = {});

    static Ref<NineSlice> fromFrame(std::string_view name, Rect center = {});
    static Ref<NineSlice> fromFile(std::string_view file, Rect center = {});

    std::string_view caption() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    Ref<SpriteFrame> frame_;
    Rect center_;
};

} // namespace engine
