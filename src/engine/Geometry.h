#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend bool operator==(Vec2, Vec2) = default;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

  float length() const { return std::hypot(x, y); }
  /// The longer of the two sides: how far this reaches along either axis.
  float reach() const { return std::fmax(std::fabs(x), std::fabs(y)); }
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float right() const { return x + width; }
  float bottom() const { return y + height; }
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool intersects(const Rect& other) const {
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
  }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;
  /// False when the plane is squashed to nothing, as at a scale of 0.
  bool invertible() const { return std::fabs(a * d - b * c) > 1e-8f; }
  Matrix inverse() const;
};

/// The mapping that applies `inner` first.
Matrix operator*(const Matrix& outer, const Matrix& inner);

}  // namespace engine
