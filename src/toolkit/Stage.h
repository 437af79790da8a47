#pragma once

#include <string>
#include <vector>

#include "toolkit/input/Keyboard.h"
#include "toolkit/input/Touches.h"
#include "toolkit/motion/Animator.h"
#include "toolkit/package/Library.h"

namespace toolkit {

/// One run of the toolkit: the UI root and all that serves it. It needs a running engine. There is
/// one at a time, and `stage()` is it.
class Stage {
 public:
  explicit Stage(Vec2 rootSize);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Component& root() const { return *root_; }

  /// Brings everything that moves up to the engine's clock.
  void advance();
  void draw(Canvas& canvas);

  /// Whether anything has changed on the screen since this was last asked.
  bool takeChanged() { return std::exchange(changed_, false); }
  void markChanged() { changed_ = true; }

  /// Keeps a disposed object until the next frame, since it may have disposed itself.
  void bury(Ref<Object> object) { graveyard_.push_back(std::move(object)); }

  std::string defaultFont;
  Library packages;
  Animator animator;
  Touches touches;
  Keyboard keyboard;

 private:
  Ref<Component> root_;
  std::vector<Ref<Object>> graveyard_;
  bool changed_ = true;
};

Stage& stage();

}  // namespace toolkit
