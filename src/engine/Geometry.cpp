/*
 * Maps rectangles through a matrix, and inverts and combines matrices.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

// All four corners are needed, since a rotation can make any of them the outermost. A quarter turn
// that maps (x, y) to (-y, x) takes the 4 by 2 box at the origin to x -2, y 0, width 2, height 4.
Rect Matrix::apply(const Rect& rect) const {
  const Vec2 p = apply(Vec2{rect.x, rect.y});
  const Vec2 q = apply(Vec2{rect.right(), rect.y});
  const Vec2 r = apply(Vec2{rect.x, rect.bottom()});
  const Vec2 s = apply(Vec2{rect.right(), rect.bottom()});
  const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
  const auto [top, bottom] = std::minmax({p.y, q.y, r.y, s.y});
  return {left, top, right - left, bottom - top};
}

Matrix Matrix::inverse() const {
  // A matrix without an inverse gives the identity, which avoids dividing by a determinant near 0.
  if (!invertible()) return {};
  const float det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
  const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace engine
