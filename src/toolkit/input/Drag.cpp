/*
 * Lets a finger carry an object: `hold` notes both, `move` starts the drag once the finger has
 * gone far enough and then places the object, and `end` reports the drop.
 */
#include "toolkit/input/Drag.h"

#include <algorithm>

namespace toolkit {

void Drag::hold(Ref<Object> object, Vec2 point) {
  object_ = std::move(object);
  fingerStart_ = point;
}

void Drag::move(Event event) {
  const auto mayMove = [this] { return object_->draggable() && object_->takesTouches(); };
  if (!object_ || !mayMove()) return;
  event.sender = object_.get();

  if (!started_) {
    if ((event.point - fingerStart_).reach() < kTouchSlop) return;
    started_ = true;
    objectStart_ = object_->position();
    object_->lift(true);
    object_->onDragStart.fire(event);
    // A start handler may have made the object undraggable or untouchable, so this is asked again.
    if (!mayMove()) return;
  }
  const Matrix fromRoot = object_->parentToRoot().inverse();
  // Reckoned from the start each time, so errors do not add up and a piece stopped at its bounds
  // rejoins the finger. Under a parent scaled by 2, a finger 20 to the right moves it 10.
  object_->setPosition(objectStart_ + fromRoot.apply(event.point) - fromRoot.apply(fingerStart_));
  keepInBounds();
  object_->onDragMove.fire(event);
}

void Drag::keepInBounds() {
  if (!object_->dragBounds()) return;
  const Rect bounds = *object_->dragBounds();
  const Rect place = object_->rootBounds();
  // With bounds from 0 to 100, a piece 30 wide at 90 goes back to 70. One too large for the bounds
  // keeps to their left or top edge.
  const Vec2 corner{std::max(bounds.x, std::min(place.x, bounds.right() - place.width)),
                    std::max(bounds.y, std::min(place.y, bounds.bottom() - place.height))};
  const Matrix fromRoot = object_->parentToRoot().inverse();
  object_->setPosition(object_->position() + fromRoot.apply(corner) -
                       fromRoot.apply(Vec2{place.x, place.y}));
}

void Drag::end(Event event) {
  // A touch that never became a drag ends without an event, and a second end does nothing.
  if (!std::exchange(started_, false)) return;
  event.sender = object_.get();
  object_->onDragEnd.fire(event);
  // Only now, so that the drop finds what lay over the piece as it was carried.
  object_->lift(false);
}

}  // namespace toolkit
