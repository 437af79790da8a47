#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

using Callback = std::function<void()>;

inline constexpr double kNever = std::numeric_limits<double>::infinity();
/// Sums of frame lengths miss round times by a hair; this much early counts as on time.
inline constexpr double kTimeSlack = 1e-5;

/// Game time, and the callbacks that wait for it. Schedule them through a Delays.
class Clock {
 public:
  /// Seconds since the engine started.
  double now() const { return now_; }
  /// Runs what has come due, oldest first. What those callbacks schedule waits for a later call.
  void advance(double seconds);
  /// kNever when nothing waits.
  double secondsToNextDue() const;

 private:
  friend class Delays;

  struct Entry {
    double due;
    double interval;  ///< 0 for a one-shot.
    std::uint64_t serial;
    std::weak_ptr<void> owner;
    Callback callback;
  };

  void schedule(std::weak_ptr<void> owner, double wait, double interval, Callback callback);

  double now_ = 0;
  std::uint64_t nextSerial_ = 0;
  std::vector<Entry> entries_;
};

/// Owns delays and timers: when it is cancelled or destroyed, none of them runs any more.
class Delays {
 public:
  Delays() = default;
  Delays(const Delays&) = delete;
  Delays& operator=(const Delays&) = delete;

  void after(double seconds, Callback callback);
  void every(double seconds, Callback callback);
  void cancel() { token_.reset(); }

 private:
  std::weak_ptr<void> token();

  std::shared_ptr<void> token_;
};

}  // namespace engine
