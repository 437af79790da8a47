/*
 * Converts between Unix time, the device's wall clock and a 32-bit count of wall-clock seconds.
 * Both conversions of the count start from `toLocal(0)`, so they undo each other from that moment
 * on.
 */
#include "app/UnixTimeUtil.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "engine/Engine.h"

namespace app {
namespace {

DateTime toLocal(std::int64_t unixTime) {
  const auto time = static_cast<std::time_t>(unixTime);
  std::tm local{};
  // The offset is looked up for this very moment, so summer time is included when it applies.
  localtime_r(&time, &local);
  return DateTime(std::chrono::seconds(unixTime + local.tm_gmtoff));
}

}  // namespace

DateTime localNow() {
  return toLocal(engine::current().system.unixTime());
}

int UnixTimeUtil::DateTimeToUnixTime(DateTime dateTime) {
  using Limits = std::numeric_limits<int>;
  // In a zone that was 8 hours ahead in 1970, `toLocal(0)` is 08:00, so 09:00 that day gives 3600.
  const std::int64_t seconds = (dateTime - toLocal(0)).count();
  return static_cast<int>(std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max()));
}

DateTime UnixTimeUtil::UnixTimeToDateTime(int time) {
  if (time < 0) throw std::out_of_range("time is out of range");
  return toLocal(0) + std::chrono::seconds(time);
}

}  // namespace app
