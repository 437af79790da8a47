/*
 * Times one finger's rest on an object and fires its listeners from a repeating tick, until the
 * finger lifts or strays.
 */
#include "toolkit/input/LongPress.h"

namespace toolkit {

void LongPress::touchBegin(const Event& event) {
  if (touch_) return;
  touch_ = event;
  start_ = owner_.fromRoot(event.point);
  begun_ = false;
  event.captureTouch();
  ticks_.after(kFirstTick, [this] {
    // Ticks come at 1.5, 2.5, 3.5 seconds. The repeat is set up before the first tick, so that
    // this tick can cancel it.
    ticks_.every(kTickInterval, [this] { tick(); });
    tick();
  });
}

void LongPress::touchMove(const Event& event) {
  if (touch_ && touch_->finger == event.finger) touch_ = event;
}

void LongPress::tick() {
  // A copy, since a handler may lead to `touch_` being reset.
  const Event event = *touch_;
  if (!owner_.takesTouches() || (owner_.fromRoot(event.point) - start_).length() > kHoldRadius) {
    // `touch_` stays set, so no new press begins until this finger's touch ends.
    return ticks_.cancel();
  }
  if (!std::exchange(begun_, true)) onBegin.fire(event);
  onAction.fire(event);
}

void LongPress::touchEnd(const Event& event) {
  if (!touch_ || touch_->finger != event.finger) return;
  ticks_.cancel();
  touch_.reset();
  if (begun_ && !event.cancelled) onEnd.fire(event);
}

void LongPress::drop() {
  ticks_.cancel();
  for (Listeners* listeners : {&onBegin, &onAction, &onEnd}) listeners->clear();
}

}  // namespace toolkit
