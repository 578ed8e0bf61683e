// The window-sized nodes.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The design area's size.
Size windowSize();

/// Window-sized and placed by its lower-left corner, but scaled and turned about its centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of a tree that the director can run.
class Scene : public Layer {};

/// A new scene that holds `content`.
Ref<Scene> sceneWith(Ref<Node> content);

} // namespace engine
