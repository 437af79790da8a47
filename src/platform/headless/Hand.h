#pragma once

#include <vector>

#include "platform/headless/Session.h"

namespace headless {

/// The player's fingers. Points are in root coordinates. Whatever aims at an object throws a
/// Failure if no finger could land on it.
class Hand {
 public:
  explicit Hand(Session& session) : session_(session) {}

  // Single events, in which no time passes. All but `down` act on the finger that landed last.
  void down(Vec2 point);
  void jumpTo(Vec2 point);
  void lift();
  void liftAll();
  /// The system takes every touch away.
  void cancel();

  int fingerCount() const { return static_cast<int>(fingers_.size()); }
  Vec2 position() const { return last().point; }

  // Gestures. Each brings fingers of its own, and leaves those that are down where they are.
  /// Takes 0.1 s, with the click in its second frame.
  void tap(Vec2 point);
  void tap(const Object& object);
  void hold(Vec2 point, double seconds);
  void drag(Vec2 from, Vec2 to);
  /// A drag that rests before it lets go, so that a list does not glide on.
  void scroll(Vec2 from, float distance);
  /// Scrolls the list that holds the object until the object can be touched.
  void scrollTo(const Object& object);
  /// Spreads two fingers in `steps` moves, or closes them if that is negative.
  void pinch(const Object& object, int steps);
  /// The same on whatever a finger at `point` touches.
  void pinch(Vec2 point, int steps);

  /// Moves the last finger in steps, in 0.2 s.
  void slideTo(Vec2 point);
  /// Slides it to where it would drop what it carries on `target`.
  void slideOnto(const Object& target);
  /// Lifts it, and lets a frame pass.
  void release();

 private:
  /// Puts the second finger `way` from the first.
  void pinch(Vec2 first, Vec2 way, int steps);

  struct Finger {
    Vec2 point;
    Ref<Object> carried;
  };

  const Finger& last() const;
  int lastId() const { return fingerCount() - 1; }
  toolkit::Touches& touches() { return session_.game().touches(); }

  Session& session_;
  std::vector<Finger> fingers_;
};

}  // namespace headless
