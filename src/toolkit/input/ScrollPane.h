#pragma once

#include <optional>

#include "toolkit/input/Gesture.h"
#include "toolkit/motion/Tween.h"

namespace toolkit {

class Component;

/// Slides a component's children up and down under a finger, and lets them glide on after a flick.
class ScrollPane : public Gesture {
 public:
  explicit ScrollPane(Object& owner);

  bool touchScrolling() const { return touchScrolling_; }
  void setTouchScrolling(bool on) { touchScrolling_ = on; }

  /// How much of the content is hidden above the component's top.
  float offset() const { return offset_; }
  /// Stops at either end of the content.
  void setOffset(float offset);

  void touchBegin(const Event& event) override;
  void touchMove(const Event& event) override;
  void touchEnd(const Event& event) override;
  void drop() override { stopGliding(); }

 private:
  float clamped(float offset) const;
  void stopGliding();

  Component& owner_;
  bool touchScrolling_ = true;
  float offset_ = 0;

  std::optional<int> finger_;
  bool sliding_ = false;
  float lastY_ = 0;
  double lastMoveTime_ = 0;
  float speed_ = 0;  ///< Of the offset, in pixels a second.
  Ref<Tween> glide_;
};

}  // namespace toolkit
