/*
 * Declares the one call that paints a shape into a box.
 */
#pragma once

#include "toolkit/package/Definitions.h"

namespace toolkit {

void drawShape(Canvas& canvas, const Shape& shape, const Rect& box);

}  // namespace toolkit
