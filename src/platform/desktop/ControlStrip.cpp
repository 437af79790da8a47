/*
 * Paints the strip beside the game: a small phone in its present pose, then a column of icons with
 * two lines of text for each control. All of it is drawn from the state of the PhoneEmulator
 * passed in, and nothing is kept between calls. The icon functions draw around the origin, and
 * drawControlStrip moves the origin to where each one belongs. The resting finger is drawn
 * separately, at a point in the caller's coordinates.
 */
#include "platform/desktop/ControlStrip.h"

#include <cmath>
#include <numbers>

namespace platform {

using engine::Canvas;
using engine::Color;
using engine::Matrix;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr Color kInk{0x33, 0x2B, 0x40, 0xFF};
constexpr Color kKeySide{0x4A, 0x41, 0x5C, 0xFF};
constexpr Color kKeyTop{0x6A, 0x60, 0x80, 0xFF};
constexpr Color kFaint{0xB4, 0xAB, 0xC6, 0xFF};
constexpr Color kPaper{0xFF, 0xFA, 0xF0, 0xFF};
constexpr Color kSun{0xFF, 0xC5, 0x3D, 0xFF};

constexpr float kPhoneY = -490;  ///< From the middle of the strip, like the next.
constexpr float kFirstControlY = -250;
// The rows start at -250, -68, 114, 296 and 478, so a sixth control would land at 660.
constexpr float kControlPitch = 182;

struct Words {
  const char* english;
  const char* chinese;
};

Rect around(Vec2 centre, float width, float height) {
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// Draws the body twice, the second time in the bright colour and clipped to `litPart`, so that the
// lit button keeps the rounded outline of the mouse. `litPart` is measured from the middle of the
// mouse; an empty one lights nothing. The dividing lines come last, or the bright colour would
// cover them.
void drawMouse(Canvas& canvas, const Rect& litPart) {
  const Rect body = around({}, 50, 70);
  canvas.drawRect(body, 25, {.fill = kKeyTop});
  canvas.save();
  canvas.clip(litPart);
  canvas.drawRect(body, 25, {.fill = kSun});
  canvas.restore();
  canvas.drawRect({-25, -2, 50, 3}, 0, {.fill = kInk});
  canvas.drawRect({-1.5f, -36, 3, 35}, 0, {.fill = kInk});
}

void drawLeftButton(Canvas& canvas) {
  // The body reaches from -25 to 25 across and from -35 to 35 down. The lit part goes one unit
  // beyond its outer edges, so no dark rim is left there.
  drawMouse(canvas, {-26, -36, 26, 35});
}

void drawRightButton(Canvas& canvas) {
  drawMouse(canvas, {0, -36, 26, 35});
}

void drawWheel(Canvas& canvas) {
  drawMouse(canvas, {});
  canvas.drawRect(around({0, -13}, 15, 28), 7.5f, {.fill = kSun, .stroke = kInk, .strokeWidth = 3});
}

// The side is the same shape set 6 units lower and drawn first, so only its bottom edge shows
// below the top.
void drawKey(Canvas& canvas, Vec2 centre, float width) {
  canvas.drawRect(around(centre + Vec2{0, 6}, width, 48), 11, {.fill = kKeySide});
  canvas.drawRect(around(centre, width, 48), 11, {.fill = kKeyTop});
}

void drawArrowKeys(Canvas& canvas) {
  for (const float side : {-1.f, 1.f}) {
    drawKey(canvas, {30 * side, 4}, 52);
    // Multiplying by `side` mirrors the triangle: its tip is at 38 on the right key and at -38 on
    // the left one.
    const Vec2 arrow[] = {{38 * side, 4}, {25 * side, -5}, {25 * side, 13}};
    canvas.drawPolygon(arrow, {.fill = kSun, .stroke = kSun, .strokeWidth = 4});
  }
}

void drawSpaceBar(Canvas& canvas) {
  drawKey(canvas, {0, 4}, 128);
  canvas.drawRect(around({0, 12}, 64, 6), 3, {.fill = kSun});
}

struct Control {
  void (*drawIcon)(Canvas&);
  Words effect;
  Words how;
};

constexpr Control kControls[] = {
    {drawLeftButton, {"Tap, drag", "点按、拖动"}, {"left button", "鼠标左键"}},
    {drawRightButton, {"Rest a finger", "按住一指"}, {"right button", "鼠标右键"}},
    {drawWheel, {"Pinch", "双指缩放"}, {"wheel", "滚轮"}},
    {drawArrowKeys, {"Turn phone", "转动手机"}, {"arrow keys", "左右方向键"}},
    {drawSpaceBar, {"Shake phone", "摇一摇"}, {"space bar", "空格键"}},
};

// Indexed by PhoneEmulator::clockwiseQuarters, so the order must stay that of 0 to 3 quarter
// turns.
constexpr Words kClockwisePoses[] = {{"Upright", "竖直"},
                                     {"Turned right", "向右横放"},
                                     {"Upside down", "倒置"},
                                     {"Turned left", "向左横放"}};

// With y pointing down, positive degrees turn clockwise. At 90 the round button, at (0, 53) when
// upright, comes to (-53, 0), on the left.
void drawPhone(Canvas& canvas, float degrees, Color body) {
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  canvas.save();
  canvas.transform({std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0});
  canvas.drawRect(around({}, 72, 128), 15, {.fill = body});
  canvas.drawRect({-30, -52, 60, 94}, 6, {.fill = kKeySide});
  canvas.drawEllipse(around({0, 53}, 12, 12), {.fill = kInk});
  const Vec2 up[] = {{0, -27}, {15, -9}, {5, -9}, {5, 15}, {-5, 15}, {-5, -9}, {-15, -9}};
  canvas.drawPolygon(up, {.fill = body, .stroke = body, .strokeWidth = 3});
  canvas.restore();
}

Matrix shift(Vec2 by) {
  return {.tx = by.x, .ty = by.y};
}

}  // namespace

void drawControlStrip(Canvas& canvas, const Rect& area, const PhoneEmulator& phone, bool english) {
  const auto write = [&](const Words& words, float y, float size, Color color) {
    const std::string text = english ? words.english : words.chinese;
    const engine::Font font{"wvn_num_typeface", size};
    // Starting half the text's width left of the origin centres it on the strip.
    canvas.drawText(text, {-canvas.textWidth(text, font) / 2, y}, font, color);
  };

  canvas.drawRect(area, 0, {.fill = kInk});
  canvas.save();
  canvas.transform(shift(area.centre() + Vec2{0, kPhoneY}));

  const int quarters = phone.clockwiseQuarters();
  const Color color = quarters != 0 || phone.isShaking() ? kSun : kPaper;
  // A shake tilts the phone 14 degrees to either side of its pose: turned once and thrown to -1,
  // it stands at 90 - 14 = 76.
  drawPhone(canvas, 90 * static_cast<float>(quarters) + 14 * phone.sway(), color);
  write(kClockwisePoses[quarters], 108, 25, color);
  canvas.drawRect(around({0, 156}, 136, 3), 1.5f, {.fill = kKeySide});

  // Shifts add up. The origin is already at kPhoneY, so only the difference, 240 units, is added
  // here.
  canvas.transform(shift({0, kFirstControlY - kPhoneY}));
  for (const Control& control : kControls) {
    control.drawIcon(canvas);
    write(control.effect, 70, 25, kPaper);
    write(control.how, 99, 21, kFaint);
    // Each pass leaves the origin one row lower for the next; the restore below undoes all the
    // shifts at once.
    canvas.transform(shift({0, kControlPitch}));
  }
  canvas.restore();
}

void drawRestingFinger(Canvas& canvas, Vec2 point) {
  // About a third opaque, so that what lies under the finger can still be seen.
  constexpr Color kShade{kInk.r, kInk.g, kInk.b, 0x50};
  canvas.drawEllipse(around(point, 84, 84), {.fill = kShade, .stroke = kPaper, .strokeWidth = 4});
  canvas.drawEllipse(around(point, 40, 40), {.fill = kSun, .stroke = kInk, .strokeWidth = 4});
}

}  // namespace platform
