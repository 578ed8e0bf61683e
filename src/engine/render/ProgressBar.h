// A picture of which only the left part shows. It has the whole picture's size and is anchored at its centre.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class ProgressBar : public Node {
public:
    explicit ProgressBar(Ref<SpriteFrame> frame);
    static Ref<ProgressBar> fromFrame(std::string_view name);

    /// 0, as at first, to 100; other values are clamped.
    float percent() const { return percent_; }
    void setPercent(float percent);

    std::string_view caption() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    Ref<SpriteFrame> frame_;
    float percent_ = 0;
};

} // namespace engine
