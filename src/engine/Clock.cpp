/*
 * Keeps game time and runs the callbacks that have come due. A Delays schedules each entry with a
 * weak pointer to its token; dropping the token expires the entries, and `advance` sweeps them
 * out.
 */
#include "engine/Clock.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void Clock::advance(double seconds) {
  now_ += seconds;
  const std::uint64_t firstNew = nextSerial_;
  for (;;) {
    // Repeated on every pass, since the callback just run may have cancelled others.
    std::erase_if(entries_, [](const Entry& entry) { return entry.owner.expired(); });
    auto next = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      const bool ready = it->serial < firstNew && it->due <= now_ + kTimeSlack;
      // Strictly less, so of two entries due at the same time the one scheduled first runs first.
      if (ready && (next == entries_.end() || it->due < next->due)) next = it;
    }
    if (next == entries_.end()) return;

    // Moved out and erased before the call, because the callback may schedule more and so move the
    // entries in memory.
    const Entry entry = std::move(*next);
    entries_.erase(next);
    if (entry.interval > 0) {
      // Keep the beat, but do not make up for ticks missed during a long sleep.
      const double wait = entry.due + entry.interval - now_;
      // A 30-second timer due at 30 but run at 30.2 waits 29.8 and keeps to 60. Run at 95, it has
      // missed 60 and 90 and is next due at 125.
      schedule(entry.owner, wait > 0 ? wait : entry.interval, entry.interval, entry.callback);
    }
    entry.callback();
  }
}

double Clock::secondsToNextDue() const {
  double soonest = kNever;
  for (const Entry& entry : entries_) {
    if (!entry.owner.expired()) soonest = std::min(soonest, entry.due - now_);
  }
  // Overdue entries would give a negative wait; they count as 0.
  return std::max(soonest, 0.0);
}

void Clock::schedule(std::weak_ptr<void> owner, double wait, double interval, Callback callback) {
  entries_.push_back({now_ + wait, interval, nextSerial_++, std::move(owner), std::move(callback)});
}

void Delays::after(double seconds, Callback callback) {
  current().clock.schedule(token(), seconds, 0, std::move(callback));
}

void Delays::every(double seconds, Callback callback) {
  current().clock.schedule(token(), seconds, seconds, std::move(callback));
}

// Made on first use, and anew after `cancel`, so a cancelled Delays can be used again.
std::weak_ptr<void> Delays::token() {
  if (!token_) token_ = std::make_shared<char>();
  return token_;
}

}  // namespace engine
