// The start-up object's steps. They are compiled with the whole game rather than in app/, since
// they name the packages' binders and the main screen, which lie above it.

#include "app/AppConfig.h"
#include "app/AppEnterSceneController.h"
#include "app/DayHelper.h"
#include "app/Interactivedesign.h"
#include "app/Progress.h"
#include "app/StoredForm.h"
#include "app/Tables.h"
#include "bridges/soundController.h"
#include "engine/Engine.h"
#include "generated/ComponentsBinder.h"
#include "generated/Level10Binder.h"
#include "generated/UIQuorvexBinder.h"
#include "toolkit/Stage.h"
#include "ui/dialogs/noticepop.h"
#include "ui/pages/MainLayer.h"

namespace app {
namespace {

constexpr double kSplashSeconds = 1;

/// Keeps the table's text in `text`, and gives the rows that `read` finds in it.
template <class Read>
auto loadTable(const std::string& name, std::string& text, Read read) {
  const std::string file = "tables/" + name + ".json";
  text = engine::current().assets.read(file);
  return read(text, file);
}

}  // namespace

AppEnterSceneController::AppEnterSceneController() = default;

AppEnterSceneController::~AppEnterSceneController() {
  if (Instance != this) return;
  Instance = nullptr;
  AppConfig::forget();
  DayHelper::daylabellist.clear();
  Interactivedesign::Instance() = {};
}

void AppEnterSceneController::onCreate() {
  Instance = this;
  engine::current().device.multiTouch = false;
  engine::current().device.targetFrameRate = 60;
  toolkit::stage().defaultFont = "wvn_num_typeface";

  addPackage("UIQuorvex");
  UIQuorvex::UIQuorvexBinder::BindAll();
  addPackage("Components");
  Components::ComponentsBinder::BindAll();
  addPackage("Level10");
  Level10::Level10Binder::BindAll();
}

void AppEnterSceneController::onStart() {
  loadTables();
  InitData();
  bridges::soundController::instance->PlayBGM();

  const auto splash = toolkit::stage().packages.createObject("UIQuorvex", "Splash");
  splash->ShowUI();
  // Building the main screen is a long step on a slow phone. Once the splash has come to rest, its
  // parts are read, and then it is built if its files are here, so that it is ready to show when
  // the second is up.
  delays_.after(kSplashSeconds / 2,
                [] { toolkit::stage().packages.readAhead("UIQuorvex", "MainLayer"); });
  delays_.after(kSplashSeconds * 3 / 4, [this] {
    auto& packages = toolkit::stage().packages;
    if (!packages.prepare("UIQuorvex", "MainLayer", [] {})) return;
    // Its entrance waits until it is shown.
    builtMainScreen_ = packages.createObjectAhead(UIQuorvex::UI_MainLayer::URL, heldTransitions_)
                           .as<UIQuorvex::UI_MainLayer>();
  });
  delays_.after(kSplashSeconds, [this, splash] {
    const auto showMainScreen = [this, splash] {
      splash->RemoveUI();
      const auto mainScreen = builtMainScreen_ ? std::exchange(builtMainScreen_, nullptr)
                                               : UIQuorvex::UI_MainLayer::CreateInstance();
      mainScreen->ShowUI();
      for (const auto& transition : std::exchange(heldTransitions_, {})) transition->play();
      mainScreen->Init();
    };
    // On a phone the start page's art may still be on its way; the splash stays until it has come.
    if (toolkit::stage().packages.prepare("UIQuorvex", "MainLayer", showMainScreen))
      showMainScreen();
  });
}

void AppEnterSceneController::addPackage(const std::string& name) const {
  const std::string folder = IsEnlish ? "packages/en/" : "packages/zh/";
  toolkit::stage().packages.addPackage(folder + name + ".json");
}

void AppEnterSceneController::loadTables() {
  const std::string suffix = IsEnlish ? "En" : "";
  AppConfig::tipsPropertyList =
      loadTable("TipsProperty" + suffix, tipsPropertyListJson, readTipsTable);
  AppConfig::everyDayPropertyList =
      loadTable("EveryDayProperty" + suffix, everyDayPropertyListJson, readEveryDayTable);
  AppConfig::taskInfoPropertyList =
      loadTable("TaskInfoProperty" + suffix, taskInfoPropertyListJson, readTaskTable);
  AppConfig::LevelIndexPropertyList =
      loadTable("LevelIndexProperty", LevelIndexPropertyListJson, readLevelIndexTable);
}

void AppEnterSceneController::InitData() {
  AppConfig::isDebugLog = true;
  if (needClearCache) {
    UIQuorvex::showNotice("Hello Player!");
    engine::current().store.deleteAll();
  }
  if (hasStoredProgress()) {
    restoreProgress();
  } else {
    createProgress(openAllLevel);
  }
  AppConfig::Log(storedForm(AppConfig::taskStateList));
  AppConfig::Log(storedForm(AppConfig::levelStateList));
  AppConfig::Log(storedForm(AppConfig::myPlayer));
}

}  // namespace app
