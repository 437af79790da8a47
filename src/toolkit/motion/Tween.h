#pragma once

#include "engine/Clock.h"
#include "engine/Geometry.h"
#include "toolkit/motion/Animation.h"

namespace toolkit {

/// Takes a pair of numbers from one value to another, slowing down at the end.
class Tween : public Animation {
 public:
  using Setter = std::function<void(engine::Vec2)>;

  Tween(engine::Vec2 from, engine::Vec2 to, double seconds, Setter set,
        engine::Callback onComplete = {});

  void advance(double now) override;
  bool isRunning() const override { return running_; }
  /// Leaves the value where it is, without completing.
  void stop() { running_ = false; }

 private:
  engine::Vec2 from_;
  engine::Vec2 to_;
  double start_;
  double seconds_;
  Setter set_;
  engine::Callback onComplete_;
  bool running_ = true;
};

}  // namespace toolkit
