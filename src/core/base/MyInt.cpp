/*
 * Splits a value into a random mask and a remainder, whose sum restores it.
 */
#include "core/base/MyInt.h"

#include <cstdlib>

namespace cliffhop {
namespace {

std::uint32_t drawMask() {
    return static_cast<std::uint32_t>(lrand48() % 999999 - 555555);
}

} // namespace

void MyInt::setNum(int value) {
    mask_ = drawMask();
    decoy_ = drawMask();
    // Unsigned arithmetic wraps, so every int survives the round trip, whatever the mask.
    rest_ = static_cast<std::uint32_t>(value) - mask_;
}

} // namespace cliffhop
