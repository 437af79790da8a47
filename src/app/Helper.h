#pragma once

#include "toolkit/objects/Object.h"

namespace UIQuorvex {

struct Rectangle {
  Rectangle(float left, float top, float across, float down)
      : x(left), y(top), width(across), height(down) {}

  /// Boxes that only touch do not overlap.
  bool Overlaps(const Rectangle& rect) const {
    return x < rect.x + rect.width && rect.x < x + width && y < rect.y + rect.height &&
           rect.y < y + height;
  }

  float x, y, width, height;
};

struct Helper {
  /// Whether two children of one parent overlap. Each box has the object's scaled size and starts
  /// at its position, wherever its pivot is.
  static bool AABBColliderBoxCheck(const toolkit::Object& com1, const toolkit::Object& com2) {
    const auto boxOf = [](const toolkit::Object& object) {
      return Rectangle(object.x(), object.y(), object.actualSize().x, object.actualSize().y);
    };
    return boxOf(com1).Overlaps(boxOf(com2));
  }
};

}  // namespace UIQuorvex
