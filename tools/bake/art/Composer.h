// Turns a drawing with parameters, includes and labels into plain SVG.
#pragma once

#include "bake/art/Image.h"
#include "bake/art/Picture.h"

namespace bake {

Drawing compose(const Picture& picture, const Library& library);

} // namespace bake
