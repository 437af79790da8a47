/*
 * Works out the pair for the time since construction and hands it to the setter, then completes
 * once the time is up.
 */
#include "toolkit/motion/Tween.h"

#include "engine/Engine.h"
#include "toolkit/motion/Ease.h"

namespace toolkit {

Tween::Tween(engine::Vec2 from, engine::Vec2 to, double seconds, Setter set,
             engine::Callback onComplete)
    : from_(from),
      to_(to),
      start_(engine::current().clock.now()),
      seconds_(seconds),
      set_(std::move(set)),
      onComplete_(std::move(onComplete)) {}

void Tween::advance(double now) {
  const double elapsed = now - start_;
  // Settled before the setter runs: the last call gets exactly the goal, and a duration of 0 is
  // never divided by.
  running_ = elapsed + engine::kTimeSlack < seconds_;
  const float progress = running_ ? eased(Ease::Out, static_cast<float>(elapsed / seconds_)) : 1;
  set_({mix(from_.x, to_.x, progress), mix(from_.y, to_.y, progress)});
  if (!running_ && onComplete_) onComplete_();
}

}  // namespace toolkit
