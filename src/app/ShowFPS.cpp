/*
 * Counts frames and, once more than half a second has passed, turns the count into a rate and
 * starts again. Between these moments the label keeps the last rate, which is 0.00 at first.
 */
#include "app/ShowFPS.h"

#include <cstdio>

#include "engine/Engine.h"
#include "toolkit/Stage.h"

namespace app {
namespace {

constexpr engine::Vec2 kLabelCorner{0, 100};
constexpr float kFontSize = 26;
constexpr engine::Color kInk{0x33, 0x2B, 0x40, 0xFF};

float now() {
  return static_cast<float>(engine::current().clock.now());
}

}  // namespace

void ShowFPS::onStart() {
  i_Frames = 0;
  f_LastInterval = now();
}

void ShowFPS::onFrame() {
  toolkit::stage().markChanged();  // The rate should include the cost of drawing.
  ++i_Frames;
  if (now() <= f_LastInterval + f_UpdateInterval) return;
  // Divides by the time that really passed, not by the nominal interval: 33 frames in 0.55 seconds
  // give 60.
  f_Fps = static_cast<float>(i_Frames) / (now() - f_LastInterval);
  i_Frames = 0;
  f_LastInterval = now();
}

void ShowFPS::onOverlay(engine::Canvas& canvas) {
  canvas.drawText(label(), kLabelCorner + engine::Vec2{0, kFontSize},
                  {toolkit::stage().defaultFont, kFontSize}, kInk);
}

std::string ShowFPS::label() const {
  char text[64];
  std::snprintf(text, sizeof text, "FPS:%.2f", f_Fps);
  return text;
}

}  // namespace app
