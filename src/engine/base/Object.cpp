#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Object*>& released() {
    // Never destroyed: a Ref with static lifetime may let go after this list's turn would have come.
    static auto& objects = *new std::vector<Object*>;
    return objects;
}

} // namespace

Object::~Object() {
    if (weakCell_)
        *weakCell_ = nullptr;
}

void Object::release() {
    if (--count_ == 0 && !std::exchange(queued_, true))
        released().push_back(this);
}

const std::shared_ptr<Object*>& Object::weakCell() {
    if (!weakCell_)
        weakCell_ = std::make_shared<Object*>(this);
    return weakCell_;
}

void Object::deleteReleased() {
    auto& objects = released();
    // By index: destructors append to the list.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Object* object = objects[i];
        if (object->count_ == 0)
            delete object;
        else
            object->queued_ = false;
    }
    objects.clear();
}

} // namespace engine
