/*
 * Turns the touch steps of one finger into onBegin, onEnd and onAction, measured in the owner's
 * own coordinates. A second finger landing on the owner ends the tracking.
 */
#include "toolkit/input/Swipe.h"

#include "toolkit/Stage.h"

namespace toolkit {

void Swipe::touchBegin(const Event& event) {
  begun_ = false;
  if (stage().touches.count() > 1) return finger_.reset();
  finger_ = event.finger;
  start_ = last_ = owner_.fromRoot(event.point);
  event.captureTouch();
}

void Swipe::touchMove(const Event& event) {
  if (finger_ != event.finger || stage().touches.count() != 1) return;
  const Vec2 point = owner_.fromRoot(event.point);
  const Vec2 step = point - std::exchange(last_, point);
  // Each move is measured from the one before, so slow moves of 4 never add up to a begin.
  if (begun_ || step.reach() < kBeginStep) return;
  begun_ = true;
  onBegin.fire(event);
}

void Swipe::touchEnd(const Event& event) {
  if (finger_ != event.finger) return;
  finger_.reset();
  if (!begun_ || event.cancelled) return;
  onEnd.fire(event);
  if ((owner_.fromRoot(event.point) - start_).reach() > actionDistance) onAction.fire(event);
}

void Swipe::drop() {
  for (Listeners* listeners : {&onBegin, &onEnd, &onAction}) listeners->clear();
}

}  // namespace toolkit
