#pragma once

#include <chrono>

namespace app {

/// What the device's wall clock and calendar show.
using DateTime = std::chrono::local_seconds;

DateTime localNow();

/// Counts wall-clock seconds from the local date and time of 1970-01-01 00:00 UTC, so a time comes
/// back as the wall clock showed it, whether summer time has begun or ended since.
struct UnixTimeUtil {
  /// A time that 32 bits cannot hold gives the nearest that they can.
  static int DateTimeToUnixTime(DateTime dateTime);
  /// Throws std::out_of_range for a negative time.
  static DateTime UnixTimeToDateTime(int time);
};

}  // namespace app
