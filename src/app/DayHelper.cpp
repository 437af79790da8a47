/*
 * Decides by calendar day, not by hours passed, whether the player may sign in again, and stores
 * each sign-in with its time.
 */
#include "app/DayHelper.h"

#include <algorithm>

#include "app/Decimal.h"
#include "app/Prefs.h"
#include "app/StoredForm.h"

namespace app {

bool DayHelper::aNewDay() {
  const auto dayOf = [](DateTime time) { return std::chrono::floor<std::chrono::days>(time); };
  const std::optional<int> last = parseCount(Prefs::QianDaoLastTime.get());
  // A sign-in at 23:59 makes 00:01 a new day. An unreadable time also counts as new, but a clock
  // set back to an earlier day does not.
  return !last || dayOf(localNow()) > dayOf(UnixTimeUtil::UnixTimeToDateTime(*last));
}

void DayHelper::signIn(int dayindex) {
  daylabellist.at(dayindex).ischecked = true;
  Prefs::QianDaoInfo.set(storedForm(daylabellist));
  storeLastSignIn(localNow());
}

void DayHelper::storeLastSignIn(DateTime time) {
  // A device whose clock was never set shows the first hours of 1970.
  Prefs::QianDaoLastTime.set(std::to_string(std::max(UnixTimeUtil::DateTimeToUnixTime(time), 0)));
}

}  // namespace app
