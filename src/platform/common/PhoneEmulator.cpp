#include "platform/common/PhoneEmulator.h"

#include <algorithm>
#include <cmath>

#include "toolkit/Stage.h"

namespace platform {

using engine::Orientation;
using engine::Vec2;

namespace {

// Clear of the numbers that a front end gives to real fingers.
constexpr int kMouseFinger = 1000;
constexpr int kSecondFinger = 1001;

constexpr float kScrollPerNotch = 90;
constexpr int kStepsPerNotch = 1;
constexpr int kMostPinchSteps = 8;
/// Levels count a pinch's moves and not their length, so the moves are too short to start a drag.
constexpr float kPinchStep = 0.125f;

struct Pose {
  Orientation orientation;
  Vec2 gravity;
};
constexpr Pose kClockwisePoses[] = {{Orientation::HomeBottom, {0, -1}},
                                    {Orientation::HomeLeft, {1, 0}},
                                    {Orientation::HomeTop, {0, 1}},
                                    {Orientation::HomeRight, {-1, 0}}};

/// A shake swings one way, then the other; coming to rest is its third jolt.
constexpr int kFramesPerSwing = 6;
constexpr float kSwingForce = 2.5f;  ///< Along the long axis, in units of gravity.

}  // namespace

PhoneEmulator::PhoneEmulator(toolkit::Touches& touches, engine::Device& device)
    : touches_(touches), device_(device) {
  report(0);
}

void PhoneEmulator::press(Vec2 point) {
  // Where only one finger counts, a forgotten resting one would leave the mouse dead.
  if (pressed_ || (resting_ && !device_.multiTouch)) cancelTouches();
  pressed_ = true;
  touches_.down(kMouseFinger, point);
}

void PhoneEmulator::move(Vec2 point) {
  if (pressed_) touches_.move(kMouseFinger, point);
}

void PhoneEmulator::release() {
  if (!pressed_) return;
  pressed_ = false;
  touches_.up(kMouseFinger);
}

void PhoneEmulator::toggleRestingFinger(Vec2 point) {
  if (resting_) {
    resting_.reset();
    touches_.up(kSecondFinger);
  } else {
    resting_ = point;
    touches_.down(kSecondFinger, point);
  }
}

void PhoneEmulator::wheel(Vec2 point, float notches) {
  const toolkit::Ref<toolkit::Object> hit = toolkit::stage().root().hitTest(point);
  for (toolkit::Object* object = hit.get(); object; object = object->parent()) {
    const auto* component = dynamic_cast<toolkit::Component*>(object);
    toolkit::ScrollPane* pane = component ? component->scrollPane() : nullptr;
    if (pane && pane->touchScrolling()) {
      return pane->setOffset(pane->offset() - notches * kScrollPerNotch);
    }
  }
  pinch(point, notches);
}

void PhoneEmulator::pinch(Vec2 point, float notches) {
  if (!device_.multiTouch || touches_.count() > 0) return;
  float wholeNotches = 0;
  spareNotches_ = std::modf(spareNotches_ + notches, &wholeNotches);
  const int steps =
      std::min(static_cast<int>(std::fabs(wholeNotches)) * kStepsPerNotch, kMostPinchSteps);
  if (steps == 0) return;

  float spread = (kMostPinchSteps + 1) * kPinchStep;
  const auto moveBy = [&](float distance) {
    spread += distance;
    touches_.move(kMouseFinger, point + Vec2{spread, 0});
  };
  touches_.down(kMouseFinger, point);
  moveBy(kPinchStep);  // A move of one finger makes the level forget the last pinch.
  touches_.down(kSecondFinger, point);
  moveBy(kPinchStep);  // The first move of two only records their distance.
  for (int i = 0; i < steps; ++i) moveBy(std::copysign(kPinchStep, wholeNotches));
  touches_.cancel(kSecondFinger);
  touches_.cancel(kMouseFinger);
}

void PhoneEmulator::cancelTouches() {
  pressed_ = false;
  resting_.reset();
  touches_.cancelAll();
}

void PhoneEmulator::turn(int quarters) {
  quarters_ = ((quarters_ + quarters) % 4 + 4) % 4;
  turns_.push_back(quarters_);
}

void PhoneEmulator::shake() {
  if (!isShaking()) shakeFramesLeft_ = 2 * kFramesPerSwing + 1;
}

float PhoneEmulator::sway() const {
  if (!isShaking()) return 0;
  return shakeFramesLeft_ > kFramesPerSwing ? 1 : -1;
}

void PhoneEmulator::step() {
  if (!turns_.empty()) {
    report(turns_.front());
    turns_.pop_front();
  } else if (isShaking()) {
    --shakeFramesLeft_;
    report(quarters_);
  }
}

void PhoneEmulator::report(int quarters) {
  const Pose& pose = kClockwisePoses[quarters];
  device_.orientation = pose.orientation;
  device_.acceleration = {pose.gravity.x, pose.gravity.y + sway() * kSwingForce, 0};
}

}  // namespace platform
