/*
 * Keeps a record of each finger that is down and sends its events to the objects it concerns. A
 * press hit-tests the root and stores the object hit with its parents; that chain gets the begin,
 * the end and the click, deepest first, wherever the finger goes. Moves go to the objects that
 * captured the finger instead, usually from a gesture's touchBegin. While events go out,
 * reporting_ names their finger, which is what target() reads. Handlers may dispose objects or
 * cancel fingers, so chains hold references and fingers are shared pointers.
 */
#include "toolkit/input/Touches.h"

#include <algorithm>

#include "engine/Engine.h"
#include "toolkit/Stage.h"

namespace toolkit {
namespace {

std::vector<Ref<Object>> chainAt(Vec2 point) {
  std::vector<Ref<Object>> chain;
  const Ref<Object> hit = stage().root().hitTest(point);
  for (Object* object = hit.get(); object; object = object->parent()) chain.push_back(object);
  return chain;
}

bool contains(const std::vector<Ref<Object>>& objects, const Object& object) {
  return std::find(objects.begin(), objects.end(), &object) != objects.end();
}

Event sentBy(Object& sender, Event event) {
  event.sender = &sender;
  return event;
}

double timeOf(std::optional<double> time) {
  return time.value_or(engine::current().clock.now());
}

}  // namespace

void Touches::down(int id, Vec2 point, std::optional<double> time) {
  cancel(id);  // Its release got lost.
  // Without multi-touch, a further finger is ignored until the first is gone; its later moves and
  // release find no record.
  if (!fingers_.empty() && !engine::current().device.multiTouch) return;

  const auto finger = std::make_shared<Finger>();
  finger->id = id;
  finger->start = finger->point = point;
  finger->time = timeOf(time);
  finger->pressed = chainAt(point);
  finger->drag.hold(freeDraggable(finger->pressed), point);
  fingers_.push_back(finger);
  // Set before the focus line below, because target() answers null without it.
  reporting_ = finger;

  stage().keyboard.setFocus(target().as<TextInput>());
  rollOver(*finger);
  for (const auto& object : finger->pressed) {
    if (object->isDisposed()) continue;
    const Event event = sentBy(*object, finger->event());
    object->onPressed(true);
    notifyGestures(&Gesture::touchBegin, event);
    object->onTouchBegin.fire(event);
  }
  reporting_ = nullptr;
}

void Touches::move(int id, Vec2 point, std::optional<double> time) {
  const auto finger = find(id);
  if (!finger || point == finger->point) return;
  finger->point = point;
  finger->time = timeOf(time);
  reporting_ = finger;

  // With several fingers down, one that strays from its start spoils the click of them all, so a
  // pinch does not end in clicks.
  if (count() > 1 && (point - finger->start).reach() >= kTouchSlop) {
    for (const auto& pinching : fingers_) cancelClick(pinching->id);
  }
  finger->drag.move(finger->event());
  rollOver(*finger);
  // Walks a copy, since a handler may capture the finger for another object and so grow the list.
  for (const auto& captor : Chain(finger->captors)) {
    if (!captor->takesTouches()) continue;
    const Event event = sentBy(*captor, finger->event());
    notifyGestures(&Gesture::touchMove, event);
    captor->onTouchMove.fire(event);
  }
  reporting_ = nullptr;
}

void Touches::up(int id, std::optional<double> time) {
  if (const auto finger = find(id)) {
    finger->time = timeOf(time);
    end(finger);
  }
}

void Touches::cancel(int id) {
  if (const auto finger = find(id)) {
    finger->cancelled = true;
    finger->mayClick = false;
    end(finger);
  }
}

void Touches::cancelAll() {
  while (!fingers_.empty()) cancel(fingers_.back()->id);
}

void Touches::end(const std::shared_ptr<Finger>& finger) {
  // The finger leaves the list before any handler runs, so count() no longer includes it and a
  // cancel from a handler finds nothing to end twice.
  std::erase(fingers_, finger);
  reporting_ = finger;

  finger->drag.end(finger->event());
  for (const auto& object : finger->pressed) {
    if (object->isDisposed()) continue;
    Event event = sentBy(*object, finger->event());
    object->onPressed(false);
    object->onTouchEnd.fire(event);
    // Gestures on an object that has stopped taking touches see a cancelled end, while the
    // listeners above got the plain event. The event is made anew for each object, so this does
    // not spread to the parents.
    event.cancelled |= !object->takesTouches();
    notifyGestures(&Gesture::touchEnd, event);
  }
  click(*finger);
  reporting_ = nullptr;
}

void Touches::click(const Finger& finger) {
  if (!finger.mayClick || finger.pressed.empty()) return;
  if ((finger.point - finger.start).reach() > kClickReach) return;
  // The deepest object decides for the whole chain: if it is hidden or takes no touches by now,
  // its parents get no click either.
  const Object& pressed = *finger.pressed.front();
  if (!pressed.isShown() || !pressed.takesTouches()) return;

  for (const auto& object : finger.pressed) object->onClick.fire(sentBy(*object, finger.event()));
}

void Touches::rollOver(Finger& finger) {
  const Chain before = std::exchange(finger.hovered, chainAt(finger.point));
  for (const auto& object : finger.hovered) {
    if (!contains(before, *object)) object->onRollOver.fire(sentBy(*object, finger.event()));
  }
}

void Touches::notifyGestures(void (Gesture::*step)(const Event&), const Event& event) {
  const Object& object = *event.sender;
  // By index, since a handler may add a gesture.
  for (std::size_t index = 0; index < object.gestures_.size() && !object.isDisposed(); ++index) {
    (object.gestures_[index].get()->*step)(event);
  }
}

Ref<Object> Touches::target() const {
  if (!reporting_ || reporting_->cancelled) return nullptr;
  return stage().root().hitTest(reporting_->point);
}

void Touches::capture(int id, Object& captor) {
  const auto finger = find(id);
  if (finger && !contains(finger->captors, captor)) finger->captors.push_back(&captor);
}

void Touches::cancelClick(int id) {
  const auto finger = find(id);
  // The flag flips once, so a caller may repeat this on every move, as a sliding ScrollPane does,
  // and the objects are released here a single time.
  if (!finger || !std::exchange(finger->mayClick, false)) return;
  for (const auto& object : finger->pressed) object->onPressed(false);
}

bool Touches::holdsDraggable(int id) const {
  const auto finger = find(id);
  return finger && finger->drag.object();
}

std::shared_ptr<Touches::Finger> Touches::find(int id) const {
  for (const auto& finger : fingers_) {
    if (finger->id == id) return finger;
  }
  return nullptr;
}

Ref<Object> Touches::freeDraggable(const Chain& chain) const {
  for (const auto& object : chain) {
    if (!object->draggable()) continue;
    const bool held = std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& finger) {
      return finger->drag.object() == object;
    });
    // The nearest draggable decides. If another finger has it, the search does not go on to a
    // draggable parent.
    return held ? nullptr : object;
  }
  return nullptr;
}

}  // namespace toolkit
