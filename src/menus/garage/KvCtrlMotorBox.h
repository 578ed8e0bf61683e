// The level indicator under a part button: a row of segments, lit from the left. It is centred on its position.
#pragma once

#include "engine/scene/Node.h"
#include "kit/base/Namespace.h"

#include <vector>

namespace cliffhop {

class KvCtrlMotorBox : public Node {
public:
    KvCtrlMotorBox();
    static Ref<KvCtrlMotorBox> create() { return make<KvCtrlMotorBox>(); }

    /// Motor types 1, 2 and 3 get 3, 5 and 6 segments; any other none.
    void initMotorCtl(int motorType);
    /// A level for which there are no segments changes nothing.
    void upDataCtrlStatus(int level);

private:
    Node* bar_;
    std::vector<Node*> segments_;
};

} // namespace cliffhop
