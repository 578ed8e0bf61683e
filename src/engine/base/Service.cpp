/*
 * Destroys services last made first, deleting released objects before the first and after each
 * one, while the older services still exist.
 */
#include "engine/base/Service.h"

#include "engine/base/Object.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()>& destructors() {
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void destroyWithEngine(void (*destroy)()) {
    destructors().push_back(destroy);
}

void destroyServices() {
    Object::deleteReleased();
    while (!destructors().empty()) {
        const auto destroy = destructors().back();
        // Popped before the call, so a service made during destruction lands on top and goes next.
        destructors().pop_back();
        destroy();
        Object::deleteReleased();
    }
}

} // namespace engine::detail
