#pragma once

#include "engine/Canvas.h"
#include "platform/common/PhoneEmulator.h"

namespace platform {

/// In root units.
inline constexpr float kControlStripWidth = 200;

/// Fills `area` with a picture of how the phone is held and a list of the mouse and key controls.
void drawControlStrip(engine::Canvas& canvas, const engine::Rect& area, const PhoneEmulator& phone,
                      bool english);

void drawRestingFinger(engine::Canvas& canvas, engine::Vec2 point);

}  // namespace platform
