// Sole ownership of an object from a C library.
#pragma once

#include <memory>

namespace bake {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace bake
