// A rider's card in the garage: the name, and a row for each bonus. It is centred on its position and has no size.
#pragma once

#include "core/tables/RoleRecords.h"
#include "engine/scene/Node.h"

namespace cliffhop {

class KvRiderInfoBox : public Node {
public:
    KvRiderInfoBox();
    static Ref<KvRiderInfoBox> create() { return make<KvRiderInfoBox>(); }

    void initRiderInfoBox(const KvRiderModel& rider);
    const Node& background() const { return *background_; }

private:
    Node* background_;
};

} // namespace cliffhop
