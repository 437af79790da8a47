#pragma once

#include "toolkit/input/Event.h"

namespace toolkit {

/// Watches the touches of the object that owns it, apart from that object's listeners.
/// Make one with Object::addGesture.
class Gesture {
 public:
  virtual ~Gesture() = default;

  virtual void touchBegin(const Event& event) = 0;
  virtual void touchMove(const Event& event) = 0;
  /// A touch also counts as cancelled when the object has gone untouchable meanwhile.
  virtual void touchEnd(const Event& event) = 0;
  /// The object has been disposed.
  virtual void drop() = 0;
};

}  // namespace toolkit
