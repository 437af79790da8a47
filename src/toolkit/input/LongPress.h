#pragma once

#include "toolkit/objects/Object.h"

namespace toolkit {

/// A finger that rests on an object.
class LongPress : public Gesture {
 public:
  static constexpr double kFirstTick = 1.5;
  static constexpr double kTickInterval = 1;
  /// How far the finger may stray, in the object's coordinates.
  static constexpr float kHoldRadius = 50;

  explicit LongPress(Object& owner) : owner_(owner) {}

  /// At the first tick of a press.
  Listeners onBegin;
  /// At every tick.
  Listeners onAction;
  /// At the release of a press that has begun.
  Listeners onEnd;

  void touchBegin(const Event& event) override;
  void touchMove(const Event& event) override;
  void touchEnd(const Event& event) override;
  void drop() override;

 private:
  void tick();

  Object& owner_;
  engine::Delays ticks_;
  std::optional<Event> touch_;  ///< The latest news of the finger that presses.
  Vec2 start_;
  bool begun_ = false;
};

}  // namespace toolkit
