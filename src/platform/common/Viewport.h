#pragma once

#include "engine/Geometry.h"

namespace platform {

/// Where the root lies in a window, and how tall it is. The root is always as wide as the design;
/// on a screen taller than the design it grows as tall as the screen's shape, up to a limit, and
/// otherwise it keeps the design's size. It is scaled to fit, centred, and starts on a whole pixel.
class Viewport {
 public:
  /// `sideStrip` root units at the window's right edge are kept free of the root.
  explicit Viewport(engine::Vec2 windowSize, float sideStrip = 0);

  engine::Vec2 rootSize() const { return rootSize_; }
  /// Pixels to a root unit.
  float scale() const { return scale_; }
  /// From root coordinates to the window's pixels.
  engine::Matrix matrix() const { return {scale_, 0, 0, scale_, origin_.x, origin_.y}; }
  /// A pixel in the margins gives a point outside the root.
  engine::Vec2 toRoot(engine::Vec2 pixel) const { return (pixel - origin_) * (1 / scale_); }
  /// The root's rectangle in the window's pixels.
  engine::Rect rootInWindow() const;

 private:
  engine::Vec2 rootSize_;
  float scale_;
  engine::Vec2 origin_;
};

}  // namespace platform
