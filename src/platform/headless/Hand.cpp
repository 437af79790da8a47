/*
 * Plays the user's fingers, turning gestures into touch events with frames run between them. The
 * basic moves (down, jumpTo, lift, cancel) only send events; release, hold and slideTo also let
 * time pass, and the larger gestures are built from these. Fingers form a stack, so the one put
 * down last is the one that moves and lifts. Gestures that need a place on the stage look for it
 * first, and throw a Failure if there is none.
 */
#include "platform/headless/Hand.h"

#include <algorithm>
#include <cstdlib>

#include "platform/headless/Failure.h"
#include "platform/headless/ObjectPath.h"
#include "platform/headless/Reach.h"
#include "toolkit/input/Swipe.h"

namespace headless {
namespace {

constexpr int kTapFrames = kFramesPerSecond / 10;
constexpr int kSlideFrames = kFramesPerSecond / 5;
/// A short slide takes fewer steps, so that it is still brisk enough for a swipe.
constexpr float kShortestSlideStep = toolkit::Swipe::kBeginStep + 1;
constexpr float kLongestPinchStep = 4;
constexpr int kMostScrolls = 100;

// Climbs from the object hit to the nearest one that can be dragged, itself included. Null if
// there is none.
Ref<Object> draggableAt(Vec2 point) {
  Ref<Object> object = toolkit::stage().root().hitTest(point);
  while (object && !object->draggable()) object = object->parent();
  return object;
}

const Object& scrollingParent(const Object& object) {
  for (const Object* parent = object.parent(); parent; parent = parent->parent()) {
    const auto* component = dynamic_cast<const Component*>(parent);
    if (component && component->scrollPane()) return *parent;
  }
  throw Failure(pathOf(object) + " inside something that scrolls", "nothing that does");
}

/// The way from a finger on the object to a place on it for a second.
Vec2 roomBeside(const Object& object, Vec2 first) {
  // The widest gap is tried first, in all four directions, before a narrower one. The result is an
  // offset from the first finger, not a point.
  for (const float distance : {40.f, 20.f, 10.f}) {
    for (const Vec2 direction : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
      if (hits(object, first + direction * distance)) return direction * distance;
    }
  }
  throw Failure("room for two fingers on " + pathOf(object), "room for one");
}

}  // namespace

const Hand::Finger& Hand::last() const {
  if (fingers_.empty()) throw Failure("a finger on the screen", "none");
  return fingers_.back();
}

void Hand::down(Vec2 point) {
  // What the finger will carry is looked up before the game hears of the touch, which may change
  // what lies there. slideOnto needs it later.
  fingers_.push_back({point, draggableAt(point)});
  touches().down(lastId(), point);
}

void Hand::jumpTo(Vec2 point) {
  if (point == position()) return;
  fingers_.back().point = point;
  touches().move(lastId(), point);
}

void Hand::lift() {
  if (fingers_.empty()) throw Failure("a finger to lift", "none");
  // The game is told while the finger is still in the list, since lastId() must name the one being
  // lifted.
  touches().up(lastId());
  fingers_.pop_back();
}

void Hand::liftAll() {
  while (!fingers_.empty()) lift();
}

void Hand::cancel() {
  touches().cancelAll();
  fingers_.clear();
}

void Hand::release() {
  lift();
  session_.runFrame();
}

void Hand::tap(Vec2 point) {
  hold(point, 1.0 / kFramesPerSecond);
  // The hold lasts one frame and its release another, so the whole tap takes kTapFrames.
  session_.runFrames(kTapFrames - 2);
}

void Hand::tap(const Object& object) {
  tap(pointOn(object));
}

void Hand::hold(Vec2 point, double seconds) {
  down(point);
  session_.wait(seconds);
  release();
}

void Hand::slideTo(Vec2 point) {
  const Vec2 start = position();
  const Vec2 way = point - start;
  // At least one step, even for no distance at all, and at most one for each frame.
  const int steps = std::clamp(static_cast<int>(way.reach() / kShortestSlideStep), 1, kSlideFrames);
  for (int step = 1; step <= steps; ++step) {
    // Shares the frames out so that rounding loses none: 12 frames over 5 steps run as 2, 2, 3, 2,
    // 3.
    session_.runFrames(kSlideFrames * step / steps - kSlideFrames * (step - 1) / steps);
    // The last step uses the point itself, so rounding cannot make the finger miss it.
    jumpTo(step == steps ? point : start + way * (static_cast<float>(step) / steps));
  }
}

void Hand::slideOnto(const Object& target) {
  slideTo(dropPoint(target, last().carried.get()));
}

void Hand::drag(Vec2 from, Vec2 to) {
  down(from);
  slideTo(to);
  release();
}

void Hand::scroll(Vec2 from, float distance) {
  down(from);
  slideTo(from + Vec2{0, distance});
  // Unlike in a drag, the finger rests before it lifts, so it is not moving when it lets go.
  session_.runFrames(kSlideFrames);
  release();
}

void Hand::scrollTo(const Object& object) {
  const Object& list = scrollingParent(object);
  const engine::Rect window = list.rootBounds();
  const float stroke = window.height / 2;
  for (int count = 0; count < kMostScrolls; ++count) {
    const float height = object.rootBounds().centre().y;
    if (height > window.y && height < window.bottom() && reachablePoint(object)) return;
    // Brings the object towards the middle, by half a window at most. In a window from 100 to 500,
    // an object at 900 is 600 too low, so the finger moves up by 200 and the loop looks again.
    const float distance = std::clamp(window.centre().y - height, -stroke, stroke);
    // Any shorter, and the list would take it for a tap.
    if (std::abs(distance) <= toolkit::Touches::kClickReach) break;
    scroll(pointOn(list), distance);
  }
  // Reached when the scrolls have run out or the way left is too short for one. pointOn then
  // decides whether the object can be touched after all.
  pointOn(object);
}

void Hand::pinch(const Object& object, int steps) {
  const Vec2 first = pointOn(object);
  pinch(first, roomBeside(object, first), steps);
}

void Hand::pinch(Vec2 point, int steps) {
  const Ref<Object> touched = toolkit::stage().root().hitTest(point);
  if (!touched) throw Failure("something to pinch at " + toText(point), "nothing");
  pinch(point, roomBeside(*touched, point), steps);
}

// Only the second finger moves from here on, along the line between the two. Positive steps widen
// the gap, negative ones narrow it.
void Hand::pinch(Vec2 first, Vec2 way, int steps) {
  float gap = way.length();
  const Vec2 outward = way * (1 / gap);
  const auto widenBy = [&](float distance) {
    gap += distance;
    jumpTo(first + outward * gap);
    session_.runFrame();
  };

  down(first);
  jumpTo(first - outward * 0.5f);  // A move of one finger makes a level forget the last pinch.
  const int counted = touches().count();
  down(first + way);
  // Without multi-touch the game sees one finger at rest, which must not pass for a tap.
  if (touches().count() == counted) touches().cancelClick(lastId() - 1);
  widenBy(toolkit::kTouchSlop + 1);  // Only records the distance, and rules out a click.

  const int count = std::abs(steps);
  // Dividing by one more than the count keeps the fingers from meeting: a gap of 30 narrowed in 9
  // steps shrinks by 3 each time and ends at 3. In 4 steps the share would be 6, so the limit of 4
  // applies and 14 is left.
  const float step =
      steps > 0 ? kLongestPinchStep : -std::min(kLongestPinchStep, gap / (count + 1));
  for (int done = 0; done < count; ++done) widenBy(step);
  // No frame runs between the two lifts, so both fingers leave within the same one.
  lift();
  release();
}

}  // namespace headless
