/*
 * Paints a shape into a box: a polygon if it has points, otherwise an ellipse or a rounded
 * rectangle, with a lip, if any, that is the same outline set lower and painted first so that it
 * shows beneath.
 */
#include "toolkit/objects/Shape.h"

#include <algorithm>

namespace toolkit {
namespace {

/// Blue fades most, so that the shade is warm and not grey.
Color shaded(Color color) {
  const auto dim = [](std::uint8_t channel, float share) {
    return static_cast<std::uint8_t>(channel * share);
  };
  return {dim(color.r, 0.86f), dim(color.g, 0.8f), dim(color.b, 0.76f), color.a};
}

void drawOutline(Canvas& canvas, const Shape& shape, const Rect& box, const engine::Paint& paint) {
  if (shape.ellipse) {
    canvas.drawEllipse(box, paint);
  } else {
    // The radius is held to half the shorter side: 30 in a box of 100 by 40 becomes 20.
    canvas.drawRect(box, std::min({shape.radius, box.width / 2, box.height / 2}), paint);
  }
}

}  // namespace

void drawShape(Canvas& canvas, const Shape& shape, const Rect& box) {
  const engine::Paint& paint = shape.paint;
  if (paint.fill.a == 0 && paint.stroke.a == 0) return;
  // The points are drawn as they stand; neither the box nor the lip affects them.
  if (!shape.points.empty()) return canvas.drawPolygon(shape.points, paint);
  if (box.width <= 0 || box.height <= 0) return;

  if (shape.lip > 0) {
    const Color edge = paint.stroke.a > 0 ? paint.stroke : shaded(paint.fill);
    drawOutline(canvas, shape, {box.x, box.y + shape.lip, box.width, box.height},
                {edge, paint.stroke, paint.strokeWidth});
  }
  drawOutline(canvas, shape, box, paint);
}

}  // namespace toolkit
