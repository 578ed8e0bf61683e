// A strip of text that opens over the running scene and closes by itself.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/base/Namespace.h"

#include <string_view>

namespace cliffhop {

class KvToastView : public Layer {
public:
    /// The kind that carries the store's tip above its text.
    static constexpr int kWithStoreTip = 86;

    explicit KvToastView(int kind = 0);
    static Ref<KvToastView> create(int kind = 0) { return make<KvToastView>(kind); }
    static Ref<Scene> scene() { return sceneWith(create()); }

    /// Nothing without a running scene.
    static void showToastView(std::string_view text, float seconds, int kind = 0);
    void showInfo(std::string_view text, float seconds);

private:
    int kind_;
    Shape* panel_;
    BitmapLabel* label_;
};

} // namespace cliffhop
