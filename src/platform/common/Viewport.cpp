#include "platform/common/Viewport.h"

#include <algorithm>
#include <cmath>

#include "platform/common/Game.h"

namespace platform {

Viewport::Viewport(engine::Vec2 windowSize, float sideStrip) {
  const float width = std::max(windowSize.x, 1.f);
  const float height = std::max(windowSize.y, 1.f);
  const float acrossRoot = kDesignSize.x + sideStrip;
  // In whole units, so that the root's bottom edge falls where its layout puts it. A root of the
  // screen's shape may reach past the bottom by less than a unit: a sliver of a band beneath it
  // would have to be painted in every frame that moves something across the edge.
  const float shapeHeight = std::ceil(height * acrossRoot / width - 0.01f);
  rootSize_ = {kDesignSize.x, std::clamp(shapeHeight, kDesignSize.y, kTallestRoot)};
  const bool hasTheScreensShape = rootSize_.y == shapeHeight;
  scale_ =
      hasTheScreensShape ? width / acrossRoot : std::min(width / acrossRoot, height / rootSize_.y);
  const engine::Vec2 spare = engine::Vec2{width, height} - rootSize_ * scale_;
  origin_ = {std::round(std::min(spare.x / 2, spare.x - sideStrip * scale_)),
             hasTheScreensShape ? 0 : std::round(spare.y / 2)};
}

engine::Rect Viewport::rootInWindow() const {
  return matrix().apply(engine::Rect{0, 0, rootSize_.x, rootSize_.y});
}

}  // namespace platform
