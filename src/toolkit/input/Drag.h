#pragma once

#include "toolkit/objects/Object.h"

namespace toolkit {

/// How far a finger may wander and still count as resting.
inline constexpr float kTouchSlop = 8;

/// One finger's hold on a draggable object.
class Drag {
 public:
  /// The drag starts once the finger has left the spot.
  void hold(Ref<Object> object, Vec2 point);
  const Ref<Object>& object() const { return object_; }

  void move(Event event);
  /// A drag that has started ends, even if the object has gone untouchable since.
  void end(Event event);

 private:
  void keepInBounds();

  Ref<Object> object_;
  Vec2 fingerStart_;
  Vec2 objectStart_;
  bool started_ = false;
};

}  // namespace toolkit
