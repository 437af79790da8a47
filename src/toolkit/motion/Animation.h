#pragma once

#include "toolkit/Ref.h"

namespace toolkit {

/// Something that changes with time. It is told the time rather than a step, so that it stays right
/// when the game has slept.
class Animation : public Counted {
 public:
  virtual void advance(double now) = 0;
  virtual bool isRunning() const = 0;
  virtual bool isEndless() const { return false; }
};

}  // namespace toolkit
