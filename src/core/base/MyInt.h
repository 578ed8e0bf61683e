// An integer that never lies in memory in the clear, for what a player might want to change with a memory editor.
// It converts to and from int.
#pragma once

#include "kit/base/Namespace.h"

#include <cstdint>

namespace cliffhop {

class MyInt {
public:
    MyInt(int value = 0) { setNum(value); }

    /// Stores the value under a new mask.
    void setNum(int value);
    int value() const { return static_cast<int>(mask_ + rest_); }
    operator int() const { return value(); }

private:
    std::uint32_t mask_;
    std::uint32_t decoy_;
    std::uint32_t rest_;
};

} // namespace cliffhop
