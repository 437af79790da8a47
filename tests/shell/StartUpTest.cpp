/*
 * Follows a game through its launches: the splash, the main screen built behind it, and what a
 * later launch keeps or resets. Time is stepped by hand, because the order of splash, main screen
 * and advert requests is part of what is checked. Launching twice in one process puts the static
 * state to the test, since only the save may carry over.
 */
#include "app/AppEnterSceneController.h"
#include "app/Interactivedesign.h"
#include "bridges/adController.h"
#include "platform/headless/Screens.h"
#include "tests/shell/ShellTest.h"
#include "ui/pages/MainLayer.h"

namespace tests {
namespace {

using app::Interactivedesign;
using StartUpTest = ShellTest;

TEST_F(StartUpTest, TheSplashGivesWayToTheMainScreenAfterASecond) {
  const auto screens = [] { return toolkit::stage().root().childCount(); };
  session.launch();
  EXPECT_FALSE(session.game().device().multiTouch);
  EXPECT_TRUE(session.game().device().lockedToPortrait);
  EXPECT_EQ(session.game().device().targetFrameRate, 60);
  EXPECT_TRUE(session.audio.musicPlaying);

  // This and the 0.05 s below add up to the full second, so the change of screens falls between
  // the two looks.
  session.wait(0.95);
  EXPECT_EQ(screens(), 1);
  EXPECT_FALSE(headless::mainScreen());
  // Built while the splash stands still, so that showing it is quick.
  const auto builtAhead = UIQuorvex::UI_MainLayer::Instance;
  ASSERT_TRUE(builtAhead);
  session.wait(0.05);
  EXPECT_EQ(screens(), 1);
  // The object built ahead is itself shown, not a second one.
  EXPECT_EQ(headless::mainScreen(), builtAhead);
  // Its entrance starts as it is shown, not as it was built.
  EXPECT_LT(UIQuorvex::UI_StartLayer::Instance->m_n113->pose().zoom, 0.7f);
}

TEST_F(StartUpTest, AMainScreenWhoseArtIsOnItsWayWaitsBehindTheSplash) {
  const auto screenNames = [] {
    std::vector<std::string> names;
    for (const auto& screen : toolkit::stage().root().children()) names.push_back(screen->name());
    return names;
  };
  // Set before the launch, so that the art is already missing when the main screen would be built.
  session.assets.late = {"UIQuorvex/MainLayer"};
  session.launch();
  session.wait(3);
  EXPECT_THAT(screenNames(), ElementsAre("Splash"));
  EXPECT_THAT(takeLog("host: "), IsEmpty());

  session.assets.arrive("UIQuorvex/MainLayer");
  // One frame is enough once the art is there. The adverts are requested only now, in this order.
  session.runFrame();
  EXPECT_TRUE(headless::mainScreen());
  EXPECT_EQ(screenNames().size(), 1u);
  EXPECT_THAT(takeLog("host: "), ElementsAre("request_android_banner", "request_android_loadAD"));
}

TEST_F(StartUpTest, ANewRunRemembersNothingButTheSave) {
  session.start();
  EXPECT_FALSE(Interactivedesign::Instance().havead);
  // Differs from the fresh value, so that the 0 below can only come from a reset.
  Interactivedesign::Instance().level18gotime = 2;
  session.openLevel(1);
  tap("frame.n125");

  session.launch();
  EXPECT_TRUE(Interactivedesign::Instance().havead);
  EXPECT_EQ(Interactivedesign::Instance().level18gotime, 0);
  EXPECT_EQ(AppConfig::currentSelectedLevel, 0);
  // Filling the list again without emptying it would give 200.
  EXPECT_EQ(AppConfig::levelStateList.size(), 100u);
}

TEST_F(StartUpTest, ClearingTheCacheGreetsAndStartsAfresh) {
  session.launch();
  AppConfig::addKeys(10);
  // This pass and the ten added keys must both be gone after the next launch.
  store().setText("Level51Passed", "true");

  launchWith({"needClearCache=true"});
  EXPECT_EQ(headless::findObject("top.n129").as<toolkit::TextField>()->text(), "Hello Player!");
  EXPECT_EQ(AppConfig::myPlayer.keys(), 5);
  EXPECT_FALSE(store().has("Level51Passed"));
}

TEST_F(StartUpTest, OpeningAllLevelsLendsKeysAndNoStartTakesAPassBack) {
  session.overrides.push_back("openAllLevel=true");
  session.start();
  EXPECT_EQ(AppConfig::myPlayer.keys(), 999);
  session.openLevel(3);
  session.openLevel(7);

  // The 999 keys last for one run while the passes stay, also those of levels 3 and 7, which were
  // opened but not finished.
  session.launch();
  EXPECT_EQ(AppConfig::myPlayer.keys(), 5);
  EXPECT_EQ(AppConfig::getLevelState(1), app::Current);
  for (int level = 2; level <= 100; ++level)
    EXPECT_EQ(AppConfig::getLevelState(level), app::Passed);
  AppConfig::setLevelState(1, app::Passed);
  EXPECT_EQ(AppConfig::getLevelMax(), 100);
}

TEST_F(StartUpTest, AStartThatFailsLeavesNothingBehind) {
  struct AssetsWithoutATable : platform::FolderAssets {
    AssetsWithoutATable() : FolderAssets(ASSET_FOLDER) {}
    // Sends the request for one table to another name and leaves other reads alone, so that
    // loading that table fails.
    std::string read(const std::string& path) const override {
      return FolderAssets::read(path == "tables/LevelIndexProperty.json" ? "lost.json" : path);
    }
  } assets;
  // The failing game shares the session's save, audio and system, so whatever it left in them
  // would meet the start at the end.
  const engine::Services services{assets, session.saveSlot, session.audio, session.system};

  EXPECT_THROW(platform::Game(services, platform::loadSettings(assets, "en")), engine::DataError);
  EXPECT_FALSE(session.saveSlot.saved);
  EXPECT_FALSE(app::AppEnterSceneController::Instance);
  EXPECT_FALSE(bridges::adController::instance);
  EXPECT_THAT(AppConfig::tipsPropertyList, IsEmpty());
  EXPECT_NO_THROW(session.start());
}

}  // namespace
}  // namespace tests
