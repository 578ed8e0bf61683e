/*
 * Gives layers the director's window size at construction; a later change of design size does not
 * resize them.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Size windowSize() {
    return director().windowSize();
}

Layer::Layer() {
    setSize(windowSize());
    setAnchor(anchor::kCenter);
    placeByCorner();
}

Ref<Scene> sceneWith(Ref<Node> content) {
    auto scene = make<Scene>();
    scene->add(content);
    return scene;
}

} // namespace engine
