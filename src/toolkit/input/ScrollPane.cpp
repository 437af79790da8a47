#include "toolkit/input/ScrollPane.h"

#include <algorithm>
#include <cmath>

#include "toolkit/Stage.h"

namespace toolkit {
namespace {

constexpr double kGlideSeconds = 0.8;
/// A finger that has rested this long before it lifts does not flick.
constexpr double kRestSeconds = 0.08;
constexpr double kShortestStep = 1.0 / 120;

}  // namespace

ScrollPane::ScrollPane(Object& owner) : owner_(static_cast<Component&>(owner)) {}

float ScrollPane::clamped(float offset) const {
  return offset <= 0 ? 0 : std::clamp(owner_.contentHeight() - owner_.size().y, 0.f, offset);
}

void ScrollPane::setOffset(float offset) {
  offset = clamped(offset);
  if (std::exchange(offset_, offset) != offset && owner_.isShown()) stage().markChanged();
}

void ScrollPane::touchBegin(const Event& event) {
  if (finger_ || !touchScrolling_ || stage().touches.holdsDraggable(event.finger)) return;
  // A touch that only stops the glide is no tap on what happens to be passing.
  if (glide_ && glide_->isRunning()) stage().touches.cancelClick(event.finger);
  stopGliding();
  finger_ = event.finger;
  sliding_ = false;
  lastY_ = event.point.y;
  lastMoveTime_ = event.time;
  speed_ = 0;
  event.captureTouch();
}

void ScrollPane::touchMove(const Event& event) {
  if (finger_ != event.finger) return;
  const float step = lastY_ - event.point.y;
  if (!sliding_ && std::fabs(step) < 2 * kTouchSlop) return;
  sliding_ = true;
  stage().touches.cancelClick(event.finger);
  setOffset(offset_ + step);

  const double elapsed =
      std::max(event.time - std::exchange(lastMoveTime_, event.time), kShortestStep);
  speed_ = mix(speed_, static_cast<float>(step / elapsed), 0.5f);
  lastY_ = event.point.y;
}

void ScrollPane::touchEnd(const Event& event) {
  if (finger_ != event.finger) return;
  finger_.reset();
  const bool rested = event.time - lastMoveTime_ > kRestSeconds;
  if (!sliding_ || rested || event.cancelled) return;

  // The ease starts at twice its mean speed; a glide cut short by an end keeps that start.
  const float goal = clamped(offset_ + static_cast<float>(speed_ * kGlideSeconds / 2));
  if (goal == offset_) return;
  glide_ = new Tween({0, offset_}, {0, goal}, 2 * (goal - offset_) / speed_,
                     [this](Vec2 value) { setOffset(value.y); });
  stage().animator.run(glide_, owner_);
}

void ScrollPane::stopGliding() {
  if (glide_) glide_->stop();
}

}  // namespace toolkit
