// What a play script cannot set up or see. The rest is in tests/play/shell.

#include "tests/shell/ShellTest.h"
#include "ui/frame/LevelBaseLayer.h"
#include "ui/pages/SelectLevelLayer.h"

namespace tests {
namespace {

// Begins on the started main screen. A test that has to set something before the start, such as
// the screen's size, uses ShellTest itself.
class ScreenTest : public ShellTest {
 protected:
  ScreenTest() { session.start(); }

  // Drops the log of the opening, so that a test sees only what follows it.
  void open(int level) {
    session.openLevel(level);
    session.settle();
    takeLog();
  }

  // Wins without solving the level. The card of the win has to come to rest before its button can
  // be tapped.
  void winAndGoOn() {
    UIQuorvex::UI_LevelBaseLayer::Instance->Win();
    session.settle();
    tap("frame.n146.n127.n134");
  }

  // Looks only among the direct children of the root, where the pop-up is placed.
  static bool loadingIsShown() {
    const auto& screens = toolkit::stage().root().children();
    return std::any_of(screens.begin(), screens.end(),
                       [](const auto& screen) { return screen->name() == "LoadingLayer"; });
  }

  static std::string textOf(const std::string& path) {
    return headless::findObject(path).as<toolkit::TextField>()->text();
  }
};

TEST_F(ShellTest, ATallScreenKeepsTheBarsAtItsEdgesTheListsToItsBottomAndTheSceneInItsMiddle) {
  // Has to be set before the start, which lays out the screens.
  session.screenSize = {720, 1560};
  session.start();
  const auto bottomOf = [](const std::string& path) {
    return headless::findObject(path)->rootBounds().bottom();
  };
  EXPECT_EQ(bottomOf("main.n130.n124"), 1560) << "the level grid";
  EXPECT_EQ(bottomOf("main.n126.n157"), 1560) << "the daily gifts' list";
  EXPECT_EQ(bottomOf("main.n131.n123"), 1560 - 88) << "the start page's shop, as far from the edge";

  session.openLevel(1);
  session.settle();
  // A window made shorter or taller while a level is open carries everything along.
  for (const float height : {1560.f, 1280.f, 1700.f}) {
    session.game().setRootSize({720, height});
    EXPECT_EQ(headless::findObject("frame.n125")->rootBounds().y, 12) << height;
    EXPECT_EQ(bottomOf("frame.n137"), height - 36) << height;
    // The scene is 1280 high and keeps half of the spare height above it: 140 at 1560, 0 at 1280
    // and 210 at 1700.
    EXPECT_EQ(headless::findObject("level")->rootBounds().y, (height - 1280) / 2) << height;
  }
  headless::Hand(session).tap(*headless::findObject("frame.n138"));
  session.settle();
  // The window still has the last height of the loop, so the middle is at 850.
  const engine::Rect card = headless::findObject("top.n127")->rootBounds();
  EXPECT_EQ(card.centre().y, 1700 / 2) << "a dialog stays centred";
}

TEST_F(ScreenTest, TheOrderOfPlayNeedNotBeThatOfTheOwnNumbers) {
  auto& order = AppConfig::LevelIndexPropertyList;
  // The second place now holds level 10 and the tenth holds level 2.
  std::swap(order[1].levelname, order[9].levelname);
  open(1);
  winAndGoOn();
  EXPECT_EQ(session.levelNumber(), 10);
  // The frame shows the place, 2, while the question is that of level 10, at index 9.
  EXPECT_EQ(textOf("frame.n140"), "2");
  EXPECT_EQ(textOf("frame.n141"), AppConfig::tipsPropertyList[9].question);
  // Winning level 1 opens the level in the next place, so level 2 stays closed.
  EXPECT_EQ(AppConfig::getLevelState(2), app::UnPassd);
  EXPECT_THAT(takeLog("host: "), ElementsAre("request_android_intel"));

  winAndGoOn();
  EXPECT_EQ(session.levelNumber(), 3);
  EXPECT_THAT(takeLog("host: "), IsEmpty());

  tap("frame.n125");
  tap("top.n127.n140");
  // Cells stand for places counted from 0: the second one opens level 10.
  tap("main.n130.n124[1]");
  EXPECT_EQ(session.levelNumber(), 10);
}

TEST_F(ScreenTest, ALevelBuiltAheadIsTheOneThatItsStartShowsAndNeverTheOneBeingPlayed) {
  using UIQuorvex::UI_LevelBaseLayer;
  using UIQuorvex::UI_SelectLevelLayer;
  // The level is the frame's second child.
  const auto shownLevel = [] { return UI_LevelBaseLayer::Instance->childAt(1); };
  const auto first = UI_SelectLevelLayer::levelAhead();
  ASSERT_TRUE(first);
  // Asking again must return the same object, not build another.
  EXPECT_EQ(UI_SelectLevelLayer::levelAhead(), first);
  open(1);
  EXPECT_EQ(shownLevel(), first);
  EXPECT_FALSE(UI_SelectLevelLayer::levelAhead());  // Level 1 is the one to play, and is open.

  UI_LevelBaseLayer::Instance->Win();
  session.settle();
  const auto second = UI_SelectLevelLayer::levelAhead();
  ASSERT_TRUE(second);
  // Goes on to level 2, which has to use the object built during the win.
  tap("frame.n146.n127.n134");
  EXPECT_EQ(session.levelNumber(), 2);
  EXPECT_EQ(shownLevel(), second);

  // One that is not started goes when another level is.
  UI_LevelBaseLayer::Instance->Win();
  session.settle();
  const auto third = UI_SelectLevelLayer::levelAhead();
  open(1);
  EXPECT_TRUE(third->isDisposed());
  EXPECT_NE(shownLevel(), third);
}

TEST_F(ScreenTest, AReplayAndASkipReportTheirFailureAfterTheNextStart) {
  open(1);
  // The first button replays the level and the second skips it; each is confirmed on a card. The
  // replay logs "started 1" and "failed 1", the skip "started 2" and "failed 1".
  for (const char* button : {"frame.n138", "frame.n137"}) {
    tap(button);
    tap("top.n127.n140");
  }
  EXPECT_THAT(takeLog("analytics: level "),
              ElementsAre("started 1", "failed 1", "started 2", "failed 1"));
}

TEST_F(ScreenTest, NextAfterTheLastLevelLeadsToMoreGames) {
  open(100);
  winAndGoOn();
  // There is no level 101, so no level is open any more.
  EXPECT_FALSE(session.levelNumber());
  EXPECT_THAT(takeLog("analytics: level "), ElementsAre("finished 100", "failed 100"));

  // Forgets the effects so far, to show that this tap plays none.
  session.audio.effects.clear();
  tap("main.n133.n5[1].n14");
  EXPECT_THAT(session.system.openedUrls, ElementsAre("https://example.com/store/developer"));
  EXPECT_THAT(session.audio.effects, IsEmpty());
}

TEST_F(ScreenTest, ALevelWhoseArtIsOnItsWayWaitsUnderTheLoadingPopUp) {
  // Holds back the art of level 2 until arrive is called.
  session.assets.late = {"Level10/Level2"};
  open(1);
  tap("frame.n137");
  tap("top.n127.n140");
  // However long the wait, level 1 stays on show. Its failure is already logged, but the start of
  // level 2 is not until the art is there, so here the failure comes first.
  session.wait(3);
  EXPECT_EQ(textOf("frame.n140"), "1");
  EXPECT_TRUE(loadingIsShown());
  EXPECT_THAT(takeLog("analytics: level "), ElementsAre("failed 1"));

  session.assets.arrive("Level10/Level2");
  session.settle();
  EXPECT_EQ(textOf("frame.n140"), "2");
  EXPECT_FALSE(loadingIsShown());
  EXPECT_THAT(takeLog("analytics: level "), ElementsAre("started 2"));
}

TEST_F(ScreenTest, ATaskOpensWhenItsLevelIsReachedAndPaysOnce) {
  const std::string claim = "main.n126.n157[2].n148";
  // With 8 levels passed, level 9 is the one reached. That is one too few for the task, so the tap
  // asks the host for no video.
  for (int level = 1; level <= 8; ++level) AppConfig::setLevelState(level, app::Passed);
  tap("main.n131.n124");
  headless::Hand(session).scrollTo(*headless::findObject(claim));
  takeLog();
  tap(claim);
  EXPECT_THAT(takeLog("host: "), IsEmpty());

  AppConfig::setLevelState(9, app::Passed);
  tap(claim);
  session.wait(1);
  // However often the host answers, the claim pays once: the 5 keys of a first start become 7.
  session.game().host().answerVideo(true);
  session.wait(1);
  EXPECT_EQ(AppConfig::myPlayer.keys(), 7);
  EXPECT_EQ(textOf("main.n126.n157[2].n150"), "Reach level 20");
  // The claimed task must not come back at the next start.
  session.start();
  EXPECT_EQ(textOf("main.n126.n157[2].n150"), "Reach level 20");
}

}  // namespace
}  // namespace tests
