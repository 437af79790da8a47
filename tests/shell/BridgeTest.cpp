/*
 * Checks what the bridges pass on to the host, the analytics and the audio, and what the host's
 * answers do in the game. A video request carries a callback, the host answers it, and the reward
 * is paid in a later frame. Tests read what was sent from the log; takeLog also drops what it
 * returns, so a call whose result is ignored clears the way for the next.
 */
#include "bridges/SmallBridges.h"
#include "bridges/adController.h"
#include "bridges/analyticsController.h"
#include "bridges/soundController.h"
#include "platform/headless/Screens.h"
#include "tests/shell/ShellTest.h"

namespace tests {
namespace {

using bridges::adController;
using bridges::analyticsController;
using bridges::soundController;

// Each reward appends its letter to paid, so the string tells which requests were paid, how often
// and in what order.
class BridgeTest : public ShellTest {
 protected:
  void requestVideo(char reward) {
    // The letter is captured by value because the callback runs after this function has returned.
    adController::instance->request_video([this, reward] { paid += reward; });
  }

  // The host's call pays nothing by itself, so a frame has to follow it.
  void answer(bool watched) {
    session.game().host().answerVideo(watched);
    session.runFrame();
  }

  std::string paid;
};

TEST_F(BridgeTest, OnlyTheLatestRewardIsPaidOnceAndOutsideTheHostsCall) {
  // With a silent host no answer comes until the test gives one.
  launchWith({"videoAnswer=silent", "adObjectName=renamed"});
  takeLog();
  requestVideo('a');
  // Replaces the reward of the first request, so 'a' is never paid.
  requestVideo('b');
  EXPECT_FALSE(session.audio.musicPlaying);

  // A refusal brings the music back but keeps the reward: the next answer can still pay 'b'.
  answer(false);
  EXPECT_TRUE(session.audio.musicPlaying);
  // Not through answer(), whose frame would hide that nothing is paid during the call itself.
  session.game().host().answerVideo(true);
  EXPECT_EQ(paid, "");
  session.runFrame();
  // The reward is used up, so this answer neither pays nor logs a second callback_video.
  answer(true);
  EXPECT_EQ(paid, "b");
  EXPECT_THAT(takeLog("analytics: event "), ElementsAre("AdVideo", "AdVideo", "callback_video"));
}

TEST_F(BridgeTest, WhatAVideoAndAReportDoDependsOnThePlatform) {
  const std::string logging = engine::kDebugBuild ? "logging on" : "logging off";
  // The analytics lines are compared whole and in order. On ios and other the request must not
  // even leave an AdVideo event.
  const struct {
    std::string platform;
    bool pays;
    Lines analytics;
  } cases[] = {
      {"android",
       true,
       {"started on channel placeholder", logging, "level failed 7", "event AdVideo",
        "event AdBanner", "event callback_video"}},
      {"ios", false, {"started on channel App Store", logging, "level failed 7"}},
      {"editor", true, {"event callback_video"}},
      {"other", false, {"level failed 7"}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.platform);
    // The string belongs to the fixture and outlives a launch.
    paid.clear();
    launchWith({"platform=" + one.platform});
    analyticsController::instance->FailLevel("7");
    requestVideo('a');
    // On every platform here the pop-up stays for one second, and a reward comes only in the frame
    // after it has gone.
    session.wait(0.95);
    EXPECT_TRUE(headless::topPopUp());
    session.wait(0.05);
    EXPECT_FALSE(headless::topPopUp());
    EXPECT_EQ(paid, "");

    session.runFrame();
    EXPECT_EQ(paid, one.pays ? "a" : "");
    EXPECT_EQ(session.audio.musicPlaying, one.pays);
    EXPECT_EQ(takeLog("analytics: "), one.analytics);
  }
}

TEST_F(BridgeTest, TheAnalyticsKeyIsNeverLogged) {
  launchWith({"androidAnalyticsKey=0123456789abcdef01234567"});
  // Looks for the first 16 of the 24 digits, so that a shortened key is found too.
  EXPECT_THAT(takeLog(), testing::Each(testing::Not(HasSubstr("0123456789abcdef"))));
}

TEST_F(BridgeTest, TheBannerComesWithTheMainScreenAndThenEveryHalfMinute) {
  session.launch();
  // The main screen and its banner come about a second after the launch, so the next banners are
  // due at about 31 and 61 seconds. One has been requested by 30.9 and three by 61.1.
  session.wait(30.9);
  EXPECT_THAT(takeLog("host: "), ElementsAre("request_android_banner", "request_android_loadAD"));
  session.wait(30.2);
  EXPECT_THAT(takeLog("host: "), ElementsAre("request_android_banner", "request_android_banner"));
  EXPECT_TRUE(session.audio.musicPlaying);
}

TEST_F(BridgeTest, TheOtherRequestsReachTheHostOnAndroidOnly) {
  const auto requestAll = [&] {
    // Drops the lines of the launch, so that only those of the requests are returned.
    takeLog();
    adController::instance->remove_banner();
    adController::instance->request_xinxiliu();
    adController::instance->request_hide_xinxiliu();
    bridges::exitController::instance->reqExit();
    bridges::exitController::instance->noInternet();
    bridges::rateController::instance->reqRate();
    return takeLog();
  };
  session.launch();
  EXPECT_THAT(requestAll(),
              ElementsAre("host: remove_android_banner", "host: request_android_xinxiliu",
                          "analytics: event Addxinxiliu", "host: request_android_hide_xinxiliu",
                          "host: exitVok9Game", "host: noInternet", "host: rateme"));
  launchWith({"platform=ios"});
  EXPECT_THAT(requestAll(), IsEmpty());
}

TEST_F(BridgeTest, TheHostFindsItsCallbacksAndASecondBridgeDestroysItself) {
  session.launch();
  engine::Scene& scene = engine::current().scene;
  const adController* first = adController::instance;
  // The copy finds the place taken: the first instance stays, and after a frame no object named
  // "copy" is left to take a message.
  scene.add<adController>("copy").onCreate();
  session.runFrame();

  EXPECT_EQ(adController::instance, first);
  EXPECT_FALSE(scene.sendMessage("copy", "callback_intel"));
  EXPECT_TRUE(scene.sendMessage("adController", "callback_intel"));
  // The object exists, but this is not one of the messages it takes.
  EXPECT_FALSE(scene.sendMessage("adController", "request_intel"));
  EXPECT_TRUE(scene.sendMessage("adjustController", "Adjust_VideoShowed"));
}

TEST_F(BridgeTest, AnEffectIsTheFirstOfItsExactNameAndCanBeSwitchedOff) {
  launchWith({R"(sounds=[{"soundName":"wrong","audioClip":"first"},
                         {"soundName":"wrong","audioClip":"second"}])"});
  // "Wrong" differs in case and "win" is not in the list, so two of the four calls stay silent.
  for (const char* name : {"wrong", "Wrong", "win", "wrong"}) {
    soundController::instance->PlayingSound(name);
  }
  EXPECT_THAT(session.audio.effects, ElementsAre("first", "first"));

  launchWith({"soundIsOn=false"});
  soundController::instance->PlayingSound("wrong");
  EXPECT_THAT(session.audio.effects, IsEmpty());
  // The switch is for effects only; the music goes on.
  EXPECT_TRUE(session.audio.musicPlaying);
}

}  // namespace
}  // namespace tests
