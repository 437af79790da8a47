#pragma once

#include "toolkit/objects/Object.h"

namespace toolkit {

/// One finger that starts on an object and moves off briskly.
class Swipe : public Gesture {
 public:
  /// A single move must go this far along an axis to begin the swipe.
  static constexpr float kBeginStep = 10;

  explicit Swipe(Object& owner) : owner_(owner) {}

  /// The release must lie farther than this from the touch, along an axis, for `onAction`.
  float actionDistance = 200;

  Listeners onBegin;
  Listeners onEnd;
  Listeners onAction;

  void touchBegin(const Event& event) override;
  void touchMove(const Event& event) override;
  void touchEnd(const Event& event) override;
  void drop() override;

 private:
  Object& owner_;
  std::optional<int> finger_;
  Vec2 start_;
  Vec2 last_;
  bool begun_ = false;
};

}  // namespace toolkit
