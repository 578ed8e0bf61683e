/*
 * Sorts triangles into batches by means of a grid that remembers, for each cell, the last batch
 * drawn there. A placement reads the cells under its box, picks a batch no earlier than those, and
 * writes the choice back. The window size must be set before boxes can be mapped to cells.
 */
#include "engine/render/BatchList.h"

#include <algorithm>

namespace engine {
namespace {

// Places off the window fall into the border cells. The clamp precedes the cast, because a float
// too large for an int has no defined conversion. In 96 columns over 1536 pixels, x = 100 gives
// 6.25, thus column 6.
int cellOf(float place, int cellCount) {
    return place > 0 ? static_cast<int>(std::min(place, static_cast<float>(cellCount - 1))) : 0;
}

} // namespace

void BatchList::setWindowSize(Size size) {
    cellsPerPixel_ = {kColumns / size.width, kRows / size.height};
}

std::vector<Vertex>& BatchList::place(const Material& material, const Rect& worldBox) {
    const int left = cellOf(worldBox.x * cellsPerPixel_.x, kColumns);
    const int right = cellOf(worldBox.right() * cellsPerPixel_.x, kColumns);
    const int bottom = cellOf(worldBox.y * cellsPerPixel_.y, kRows);
    const int top = cellOf(worldBox.top() * cellsPerPixel_.y, kRows);

    // An untouched cell reads 0, like one that holds batch 0; either way the search may start at
    // the first batch.
    std::uint32_t index = 0;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column)
            index = std::max(index, lastBatchAt_[row][column]);
    }
    while (index < used_ && batches_[index].material != material)
        ++index;
    if (index == used_) {
        // A batch kept from an earlier round is reused; clear() has already emptied its vertices.
        if (++used_ > batches_.size())
            batches_.emplace_back();
        batches_[index].material = material;
    }
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column)
            lastBatchAt_[row][column] = index;
    }
    return batches_[index].vertices;
}

void BatchList::clear() {
    for (; used_ > 0; --used_)
        batches_[used_ - 1].vertices.clear();
    // An index left over from before could exceed used_, and place() would then neither find nor
    // add a batch.
    lastBatchAt_ = {};
}

} // namespace engine
