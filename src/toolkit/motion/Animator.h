#pragma once

#include <vector>

#include "toolkit/motion/Animation.h"
#include "toolkit/objects/Object.h"

namespace toolkit {

/// Runs the animations under way, each until it is over or its owner is disposed.
class Animator {
 public:
  /// An animation that is run again still runs once.
  void run(Ref<Animation> animation, Object& owner);
  void advance(double now);
  /// Whether frames are needed. An endless animation that nobody sees needs none.
  bool isBusy() const;
  /// Disposes whatever is still animated.
  void clear();

 private:
  struct Entry {
    Ref<Animation> animation;
    Ref<Object> owner;

    bool isLive() const { return animation->isRunning() && !owner->isDisposed(); }
  };

  std::vector<Entry> entries_;
};

}  // namespace toolkit
