/*
 * Turns a label into SVG outlines that stay within its box. The text is set at full size, then, if
 * it may wrap, again at smaller sizes until it fits; what still overflows is scaled down. Each
 * attempt yields a block measured around the anchor at (0, 0), and the final group moves that
 * block to the label's position.
 */
#include "bake/art/Label.h"

#include "bake/art/Lettering.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace bake {
namespace {

constexpr double kLinePitch = 1.15;
constexpr double kShrinkStep = 0.95;
constexpr double kSmallestWrappedSize = 6;

/// The lines of a label, placed around its anchor.
struct Block {
    std::string paths;
    Bounds bounds; ///< Outline and shadow included.
    double edge = 0;
    double drop = 0;
};

Block arrange(const Label& label, const Language& language, double size) {
    constexpr double kFar = std::numeric_limits<double>::max();
    Block block{.bounds = {kFar, kFar, -kFar, -kFar}};
    // Outline and shadow shrink with the letters, so a smaller size keeps the same look.
    block.edge = label.outline == "none" ? 0 : label.edge * size / label.size;
    block.drop = label.drop * size / label.size;

    const auto lines = setText(label.text, language, size, label.wrap ? label.width - 2 * block.edge : 0);
    // Centres the capitals of all lines on 0. Two lines at size 28 get baselines at -5.88 and
    // 26.32, so their capitals' middles lie at -16.1 and 16.1.
    double y = size * (kCapitalMiddle - kLinePitch * double(lines.size() - 1) / 2);
    for (const TextLine& line : lines) {
        const double x = label.align == Label::Align::Left    ? block.edge - line.ink.left
                         : label.align == Label::Align::Right ? -block.edge - line.ink.right
                                                              : -(line.ink.left + line.ink.right) / 2;
        block.paths += fmt::format(R"svg(<path transform="translate({:.2f} {:.2f})" d="{}"/>)svg", x, y, line.path);
        block.bounds = {std::min(block.bounds.left, x + line.ink.left - block.edge),
                        std::min(block.bounds.top, y + line.ink.top - block.edge),
                        std::max(block.bounds.right, x + line.ink.right + block.edge),
                        std::max(block.bounds.bottom, y + line.ink.bottom + block.edge + block.drop)};
        y += size * kLinePitch;
    }
    return block;
}

// The tighter dimension decides, and the result never exceeds 1: a need of 125 in a room of 100
// gives 0.8. A room of 0 sets no limit.
double scaleToFit(const Block& block, const Label& label) {
    const auto fit = [](double room, double need) { return room > 0 && need > room ? room / need : 1.0; };
    return std::min(fit(label.width, block.bounds.width()), fit(label.height, block.bounds.height()));
}

} // namespace

double usualEdge(double size) {
    return 1 + size * 0.075;
}

std::string drawLabel(const Label& label, const Language& language) {
    if (label.text.empty())
        return {};
    Block block = arrange(label, language, label.size);
    // Smaller letters break into fewer lines, which is better than shrinking the same lines.
    for (double size = label.size * kShrinkStep;
         label.wrap && scaleToFit(block, label) < 1 && size > kSmallestWrappedSize; size *= kShrinkStep)
        block = arrange(label, language, size);

    const double scale = scaleToFit(block, label);
    double y = label.y;
    if (label.height > 0) {
        // Moves an off-centre block back inside. With height 40 and bounds from -25 to 12, it goes
        // down by 5. The block already fits by scale, so at most one of the two shifts applies.
        y += std::max(0.0, -label.height / 2 - block.bounds.top * scale);
        y -= std::max(0.0, block.bounds.bottom * scale - label.height / 2);
    }

    std::string svg = fmt::format(
        R"svg(<g transform="translate({:.2f} {:.2f}) scale({:.4f})" stroke="none" stroke-linejoin="round">)svg",
        label.x, y, scale);
    const auto addOutline = [&](double drop) {
        // A stroke straddles the path, so twice the edge reaches one edge outwards; the fill,
        // drawn last, covers the inner half.
        svg += fmt::format(
            R"svg(<g transform="translate(0 {0:.2f})" fill="{1}" stroke="{1}" stroke-width="{2:.2f}">{3}</g>)svg", drop,
            label.outline, 2 * block.edge, block.paths);
    };
    if (block.edge > 0 && block.drop > 0)
        addOutline(block.drop);
    if (block.edge > 0)
        addOutline(0);
    return svg + fmt::format(R"(<g fill="{}">{}</g></g>)", label.fill, block.paths);
}

} // namespace bake
