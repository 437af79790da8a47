/*
 * Feeds orientations and accelerations to the one CheckPhoneRotation, a frame at a time, and
 * counts its callbacks. A flag arms each kind of watch and is dropped when that watch fires. A
 * shake takes three changes of more than 1 between neighbouring readings. The last reading seen
 * outlives a watch, but the count of changes does not.
 */
#include <cmath>

#include "app/CheckPhoneRotation.h"
#include "tests/shell/ShellTest.h"

namespace tests {
namespace {

using app::CheckPhoneRotation;
using engine::Orientation;

class WatchTest : public ShellTest {
 protected:
  // The start comes first, because the counter is hung on the Instance, which must exist by then.
  WatchTest() {
    session.start();
    countFirings();
  }

  static CheckPhoneRotation& watch() { return *CheckPhoneRotation::Instance; }
  static bool keepsGameAwake() { return engine::current().idleSeconds() == 0; }

  void countFirings() {
    watch().PhoneRotationDle = [this] { ++firings; };
  }

  void hold(Orientation orientation) {
    session.game().device().orientation = orientation;
    session.game().advance(0.02);
  }

  /// One frame for each reading.
  void accelerate(std::initializer_list<float> readings) {
    for (const float reading : readings) {
      session.game().device().acceleration.y = reading;
      session.game().advance(0.02);
    }
  }

  int firings = 0;
};

TEST_F(WatchTest, ATurnWatchFiresOnceAndForItsOwnOrientationOnly) {
  // The pairs refer to the flags themselves, so setting armed arms the watch.
  const std::pair<bool&, Orientation> watches[] = {
      {watch().IsNeedCheckPortraitdown, Orientation::HomeBottom},
      {watch().IsNeedCheckPortraitup, Orientation::HomeTop},
      {watch().IsNeedCheckLandscapeLeft, Orientation::HomeLeft},
      {watch().IsNeedCheckLandscapeRight, Orientation::HomeRight},
  };
  for (const auto& [armed, awaited] : watches) {
    for (int reading = 0; reading <= 6; ++reading) {
      const auto held = static_cast<Orientation>(reading);
      firings = 0;
      armed = true;
      hold(held);
      // A second frame in the same position must add nothing, as the first firing disarmed the
      // watch.
      hold(held);
      EXPECT_EQ(firings, held == awaited ? 1 : 0);
      armed = false;
    }
  }
}

TEST_F(WatchTest, AnArmedWatchAsksForAFrameOnlyWhenItHasWork) {
  hold(Orientation::HomeBottom);
  watch().IsNeedCheckPortraitup = watch().IsYaoyiyao = true;
  accelerate({-1});
  EXPECT_FALSE(keepsGameAwake());

  // From -1 to 1 is a change of 2, so the next frame has a jolt to count.
  session.game().device().acceleration.y = 1;
  EXPECT_TRUE(keepsGameAwake());
  accelerate({1});
  watch().IsNeedCheckPortraitdown = true;
  EXPECT_TRUE(keepsGameAwake());
}

TEST_F(WatchTest, ACallbackMayArmTheWatchAgainAndReplaceItself) {
  watch().IsNeedCheckPortraitup = true;
  // The flag has to be dropped before the call: cleared afterwards, the new arming would be lost
  // and firings would stay at 10. The lambda still uses its captured pointer after countFirings
  // has replaced it, so the caller must keep the running callback alive.
  watch().PhoneRotationDle = [this] {
    countFirings();
    watch().IsNeedCheckPortraitup = true;
    firings += 10;
  };
  hold(Orientation::HomeTop);
  EXPECT_EQ(firings, 10);
  hold(Orientation::HomeTop);
  EXPECT_EQ(firings, 11);
}

TEST_F(WatchTest, AShakeIsTheThirdChangeOfMoreThanOneGravity) {
  const float justOver = std::nextafter(1.0f, 2.0f);
  watch().IsYaoyiyao = true;
  // Steps of exactly 1 do not count. The rise to justOver and the fall from it make two, and
  // holding still adds none.
  accelerate({1, 0, 1, 0, justOver, justOver, justOver, 0, 0});
  EXPECT_EQ(firings, 0);
  accelerate({2});
  EXPECT_EQ(firings, 1);
  accelerate({0, 2, 0, 2});
  EXPECT_EQ(firings, 1);
}

TEST_F(WatchTest, AShakeWatchMeasuresFromTheLastReadingItSawWhileArmed) {
  watch().IsYaoyiyao = true;
  accelerate({2, 0, 2});
  EXPECT_EQ(firings, 1);

  // Disarmed, it ignores the phone, so the next watch's first frame is a jolt from 2.
  accelerate({0, 0});
  watch().IsYaoyiyao = true;
  // From the remembered 2 these are three jolts; from the ignored 0 they would be only two.
  accelerate({0, 2, 0});
  EXPECT_EQ(firings, 2);
}

TEST_F(WatchTest, AShakeWatchComparesWithTheLastReadingThatAnyWatchSaw) {
  watch().IsYaoyiyao = true;
  accelerate({0, 2});
  watch().Init();
  countFirings();
  accelerate({0, 0, 0});  // Unwatched, so the phone seems to be still at 2.

  watch().IsYaoyiyao = true;
  // Counts 2 to 0 and 0 to 2. Had the jolt before Init been kept, the second would already fire.
  accelerate({0, 2});
  EXPECT_EQ(firings, 0);
  accelerate({0});
  EXPECT_EQ(firings, 1);
}

TEST_F(WatchTest, LeavingALevelEndsItsWatchAndItsCount) {
  session.openLevel(1);
  countFirings();
  watch().IsNeedCheckPortraitup = watch().IsYaoyiyao = true;
  accelerate({2, 0});
  session.settle();
  tap("frame.n125");
  tap("top.n127.n140");
  EXPECT_FALSE(watch().PhoneRotationDle);

  countFirings();
  hold(Orientation::HomeTop);
  watch().IsYaoyiyao = true;
  // Two jolts were counted inside the level, so a surviving count would fire on the first of
  // these.
  accelerate({2, 0});
  EXPECT_EQ(firings, 0);
}

}  // namespace
}  // namespace tests
