#include "platform/common/Viewport.h"

#include <algorithm>
#include <cmath>

#include "platform/common/Game.h"

namespace platform {

Viewport::Viewport(engine::Vec2 windowSize, float sideStrip) {
  const float width = std::max(windowSize.x, 1.f);
  const float height = std::max(windowSize.y, 1.f);
  scale_ = std::min(width / (kRootSize.x + sideStrip), height / kRootSize.y);
  const engine::Vec2 spare = engine::Vec2{width, height} - kRootSize * scale_;
  origin_ = {std::round(std::min(spare.x / 2, spare.x - sideStrip * scale_)),
             std::round(spare.y / 2)};
}

}  // namespace platform
