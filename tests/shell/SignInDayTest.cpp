/*
 * Checks that the sign-in day turns at local midnight, by moving a pretend clock through a fixed
 * time zone. The fixture sets that zone before a test and puts the process's own back afterwards.
 * Tests then move the session's clock and look at what DayHelper or the saved time makes of it.
 */
#include <cstdlib>
#include <ctime>

#include "app/DayHelper.h"
#include "app/Prefs.h"
#include "tests/shell/ShellTest.h"

namespace tests {
namespace {

using app::DayHelper;
using app::UnixTimeUtil;

/// Runs in a zone five hours behind UTC, whose summer time begins on 10 March 2024.
class SignInDayTest : public ShellTest {
 protected:
  struct Moment {
    int dayOfMarch, hour, minute;
  };

  SignInDayTest() {
    if (const char* zone = std::getenv("TZ")) ownZone_ = zone;
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
  }

  ~SignInDayTest() override {
    // With nothing stored, TZ was not set before, so it is removed rather than given a value.
    ownZone_ ? setenv("TZ", ownZone_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  void setClock(Moment moment) {
    // The -1 leaves mktime to work out summer time: the 5th gets five hours behind UTC, the 20th
    // four.
    std::tm local{.tm_min = moment.minute,
                  .tm_hour = moment.hour,
                  .tm_mday = moment.dayOfMarch,
                  .tm_mon = 2,
                  .tm_year = 2024 - 1900,
                  .tm_isdst = -1};
    session.system.calendar = static_cast<double>(std::mktime(&local));
  }

 private:
  std::optional<std::string> ownZone_;
};

// With five hours all year, 23:59 on the 20th and 0:01 on the 21st would read as 22:59 and 23:01
// of one day, and the new day would be missed.
TEST_F(SignInDayTest, ADayIsNewAfterLocalMidnight) {
  const struct {
    Moment signedIn, now;
    bool isNew;
  } cases[] = {
      {{1, 23, 59}, {2, 0, 1}, true},   {{1, 0, 1}, {1, 23, 59}, false},
      {{5, 12, 0}, {3, 12, 0}, false},  {{10, 0, 1}, {10, 23, 59}, false},
      {{20, 23, 59}, {21, 0, 1}, true}, {{20, 0, 1}, {20, 23, 59}, false},
  };
  session.launch();
  for (const auto& one : cases) {
    setClock(one.signedIn);
    DayHelper::signIn(0);
    setClock(one.now);
    EXPECT_EQ(DayHelper::aNewDay(), one.isNew) << "case " << &one - cases;
  }
}

TEST_F(SignInDayTest, AFirstStartStoresTheSameTimeYesterday) {
  setClock({2, 10, 0});
  session.launch();
  EXPECT_EQ(app::Prefs::QianDaoLastTime.get(), "1709305200");
  EXPECT_TRUE(DayHelper::aNewDay());
}

TEST_F(SignInDayTest, ANegativeTimeIsRejectedButAClockThatWasNeverSetStillStarts) {
  EXPECT_THAT([] { UnixTimeUtil::UnixTimeToDateTime(-1); },
              testing::ThrowsMessage<std::out_of_range>(testing::StrEq("time is out of range")));
  // A day before second 60 would be negative, which the conversion above rejects, so 0 is stored.
  session.system.calendar = 60;
  session.start();
  EXPECT_EQ(app::Prefs::QianDaoLastTime.get(), "0");
}

TEST_F(SignInDayTest, AfterThirtyDaysNothingIsLeftToClaim) {
  session.launch();
  for (int day = 0; day < app::kSignInDays; ++day) DayHelper::signIn(day);
  session.system.calendar += 86400;
  session.start();
  // Drops the lines logged at the start, so that only the tap is judged.
  takeLog();
  tap("main.n126.n124[0]");
  EXPECT_THAT(takeLog("host: "), IsEmpty());
}

}  // namespace
}  // namespace tests
