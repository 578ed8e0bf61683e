// Outlined text that shrinks to fit its box: the <label> element of a drawing.
#pragma once

#include "bake/Language.h"

namespace bake {

struct Label {
    enum class Align { Left, Centre, Right };

    std::string text;
    double x = 0; ///< The left end, middle or right end, by `align`.
    double y = 0; ///< The middle.
    double size = 28;
    double width = 0;  ///< Of the box, outline included; 0 for no limit.
    double height = 0; ///< Likewise.
    Align align = Align::Centre;
    bool wrap = false;
    std::string fill;
    std::string outline; ///< A paint, or "none".
    double edge = 0;     ///< How far the outline reaches beyond the letters, at full size.
    double drop = 0;     ///< How far a copy of the outline is lowered as a shadow.
};

double usualEdge(double size);

/// The label as SVG elements.
std::string drawLabel(const Label& label, const Language& language);

} // namespace bake
