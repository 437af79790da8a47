/*
 * Turns the engine's drawing calls into calls of methods on a JavaScript painter, with rectangles,
 * matrices and paints flattened into plain numbers. Colours cross as single integers, polygon
 * points as a view of the program's memory, and pictures as small ids that are introduced once.
 * The ids are the only state kept here, so nested saves, transforms and clips are left to the
 * painter. Measuring text is the one call that brings an answer back.
 */
#include "platform/web/WebCanvas.h"

namespace platform {

using engine::Color;
using engine::Font;
using engine::Matrix;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

namespace {

// Red lands in the top byte and alpha in the lowest: 255, 128, 0, 255 gives 0xFF8000FF. Red is
// widened to unsigned first, because 255 << 24 does not fit a signed int.
std::uint32_t packed(Color color) {
  return std::uint32_t{color.r} << 24 | color.g << 16 | color.b << 8 | color.a;
}

}  // namespace

void WebCanvas::save() {
  painter_.call<void>("save");
}

void WebCanvas::restore() {
  painter_.call<void>("restore");
}

void WebCanvas::transform(const Matrix& matrix) {
  painter_.call<void>("transform", matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty);
}

void WebCanvas::clip(const Rect& rect) {
  painter_.call<void>("clip", rect.x, rect.y, rect.width, rect.height);
}

void WebCanvas::multiplyAlpha(float alpha) {
  painter_.call<void>("multiplyAlpha", alpha);
}

// Only the translation of `home` is sent; a difference in its other four numbers would not reach
// the painter.
void WebCanvas::beginSliding(const Matrix& shown, const Matrix& home) {
  painter_.call<void>("beginSliding", shown.a, shown.b, shown.c, shown.d, shown.tx, shown.ty,
                      home.tx, home.ty);
}

void WebCanvas::endSliding() {
  painter_.call<void>("endSliding");
}

void WebCanvas::drawRect(const Rect& rect, float radius, const Paint& paint) {
  painter_.call<void>("drawRect", rect.x, rect.y, rect.width, rect.height, radius,
                      packed(paint.fill), packed(paint.stroke), paint.strokeWidth);
}

void WebCanvas::drawEllipse(const Rect& rect, const Paint& paint) {
  painter_.call<void>("drawEllipse", rect.x, rect.y, rect.width, rect.height, packed(paint.fill),
                      packed(paint.stroke), paint.strokeWidth);
}

void WebCanvas::drawPolygon(std::span<const Vec2> points, const Paint& paint) {
  // The points are read as a flat run x0, y0, x1, y1 and so on, which holds only while a Vec2 is
  // exactly two floats. Three points make a view of 6.
  static_assert(sizeof(Vec2) == 2 * sizeof(float));
  const auto coordinates = emscripten::typed_memory_view(
      2 * points.size(), reinterpret_cast<const float*>(points.data()));
  // The view shows the program's own memory and is no copy, so it holds good only during this
  // call. A painter that keeps the points has to copy them.
  painter_.call<void>("drawPolygon", coordinates, packed(paint.fill), packed(paint.stroke),
                      paint.strokeWidth);
}

void WebCanvas::drawPicture(const std::string& name, const Rect& rect) {
  // Handing a string to the page costs more than the drawing, so each picture is named once.
  auto [known, isNew] = pictureIds_.try_emplace(name, static_cast<int>(pictureIds_.size()));
  // A new picture takes the map's size before the insertion as its id: 0 for the first, 1 for the
  // second. Entries are never removed, so no id is given twice. The name must go over before the
  // first draw that uses the id.
  if (isNew) painter_.call<void>("namePicture", known->second, engine::picturePath(name));
  painter_.call<void>("drawPicture", known->second, rect.x, rect.y, rect.width, rect.height);
}

void WebCanvas::drawText(const std::string& text, Vec2 baseline, const Font& font, Color color) {
  painter_.call<void>("drawText", text, baseline.x, baseline.y, font.size, packed(color),
                      font.chineseFirst);
}

// Sends the same size and `chineseFirst` as `drawText`, so that text is measured for the font it
// is drawn in.
float WebCanvas::textWidth(const std::string& text, const Font& font) {
  return painter_.call<float>("textWidth", text, font.size, font.chineseFirst);
}

void WebCanvas::fillMargins(const Rect& root, float scale) {
  painter_.call<void>("fillMargins", root.x, root.y, root.width, root.height, scale);
}

}  // namespace platform
