#pragma once

#include <vector>

#include "app/Records.h"
#include "app/UnixTimeUtil.h"

namespace app {

/// The bookkeeping of the daily sign-in.
struct DayHelper {
  static inline std::vector<Daylabel> daylabellist;

  /// Whether today is a later calendar day than that of the last sign-in.
  static bool aNewDay();
  /// Stores the day as signed, and now as the last sign-in.
  static void signIn(int dayindex);
  static void storeLastSignIn(DateTime time);
};

}  // namespace app
