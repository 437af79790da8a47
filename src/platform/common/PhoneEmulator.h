#pragma once

#include <deque>
#include <optional>

#include "engine/Device.h"
#include "engine/Geometry.h"
#include "toolkit/input/Touches.h"

namespace platform {

/// Lets a mouse and a few keys do what fingers and a phone's sensors do. Points are in root
/// coordinates.
class PhoneEmulator {
 public:
  /// The phone starts upright and at rest.
  PhoneEmulator(toolkit::Touches& touches, engine::Device& device);

  /// The finger that follows the mouse.
  void press(engine::Vec2 point);
  void move(engine::Vec2 point);
  void release();
  /// Leaves a second finger resting at `point`, or lifts the one that rests.
  void toggleRestingFinger(engine::Vec2 point);
  const std::optional<engine::Vec2>& restingFinger() const { return resting_; }
  /// Spreads two fingers at `point`, or closes them if `notches` is negative. Never clicks.
  /// Fractions of a notch add up. Over something that scrolls, it scrolls instead.
  void wheel(engine::Vec2 point, float notches);
  /// Takes every finger off the screen without a click.
  void cancelTouches();

  /// Turns the phone by quarters, clockwise if positive.
  void turn(int quarters);
  /// From 0, upright, to 3. After one the home button is on the left.
  int clockwiseQuarters() const { return quarters_; }
  void shake();
  bool isShaking() const { return shakeFramesLeft_ > 0; }
  /// Which way a shake has just thrown the phone: -1, 1, or 0 at rest.
  float sway() const;

  /// Gives the device its next reading. Call it before each Game::advance, and do not sleep while
  /// `wantsFrames`: the game looks at the sensors only once a frame.
  void step();
  bool wantsFrames() const { return !turns_.empty() || isShaking(); }

 private:
  void pinch(engine::Vec2 point, float notches);
  void report(int quarters);

  toolkit::Touches& touches_;
  engine::Device& device_;
  bool pressed_ = false;
  std::optional<engine::Vec2> resting_;
  float spareNotches_ = 0;
  int quarters_ = 0;
  std::deque<int> turns_;  ///< The positions that the game has yet to see.
  int shakeFramesLeft_ = 0;
};

}  // namespace platform
