#include "toolkit/motion/Animator.h"

#include <algorithm>

namespace toolkit {

void Animator::run(Ref<Animation> animation, Object& owner) {
  // The newest goes last, so that it wins where two move the same thing.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.animation == animation; });
  entries_.push_back({std::move(animation), &owner});
}

void Animator::advance(double now) {
  const std::vector<Entry> entries = entries_;  // Callbacks start animations.
  for (const Entry& entry : entries) {
    if (entry.isLive()) entry.animation->advance(now);
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.isLive(); });
}

bool Animator::isBusy() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) {
    return entry.isLive() && (!entry.animation->isEndless() || entry.owner->isShown());
  });
}

void Animator::clear() {
  for (const Entry& entry : std::exchange(entries_, {})) entry.owner->dispose();
}

}  // namespace toolkit
