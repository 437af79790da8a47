#pragma once

#include "engine/Geometry.h"

namespace platform {

/// Where the root lies in a window: scaled to fit, centred, and starting on a whole pixel.
class Viewport {
 public:
  /// `sideStrip` root units at the window's right edge are kept free of the root.
  explicit Viewport(engine::Vec2 windowSize, float sideStrip = 0);

  /// Pixels to a root unit.
  float scale() const { return scale_; }
  /// From root coordinates to the window's pixels.
  engine::Matrix matrix() const { return {scale_, 0, 0, scale_, origin_.x, origin_.y}; }
  /// A pixel in the margins gives a point outside the root.
  engine::Vec2 toRoot(engine::Vec2 pixel) const { return (pixel - origin_) * (1 / scale_); }

 private:
  float scale_;
  engine::Vec2 origin_;
};

}  // namespace platform
