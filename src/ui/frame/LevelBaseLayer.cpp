/*
 * Runs the frame round a level: it wires the buttons, asks before it acts, charges keys or
 * requests a video, and records the outcome in `AppConfig`. The frame does not store its level;
 * the steps read `AppConfig::currentSelectedLevel` when they run, so their order round a change of
 * it matters. Back ends in `leave` and replay in `StartCurrentLevel`, while skip and tip first
 * compare the player's keys with a price. Dialogs made by `createDialog` are kept in `dialogs_`
 * and removed with the frame.
 */
#include "ui/frame/LevelBaseLayer.h"

#include "app/AppConfig.h"
#include "app/CheckPhoneRotation.h"
#include "app/Language.h"
#include "bridges/analyticsController.h"
#include "ui/Buttons.h"
#include "ui/dialogs/ReSetLevelLayer.h"
#include "ui/pages/MainLayer.h"
#include "ui/rewards/Rewards.h"

namespace UIQuorvex {

using app::AppConfig;
using app::inLanguage;

namespace {

constexpr int kTipPrice = 1;
constexpr int kSkipPrice = 2;

int currentLevel() {
  return AppConfig::currentSelectedLevel;
}

bool canAfford(int price) {
  return AppConfig::myPlayer.keys() >= price;
}

// A level that is already passed is skipped for nothing, so a player with 0 keys can still afford
// it.
int skipPrice() {
  return AppConfig::getLevelState(currentLevel()) == app::Passed ? 0 : kSkipPrice;
}

void reportFailure(int level) {
  bridges::analyticsController::instance->FailLevel(std::to_string(level));
}

}  // namespace

toolkit::Ref<UI_LevelBaseLayer> UI_LevelBaseLayer::shown() {
  return Instance && !Instance->isDisposed() ? Instance : nullptr;
}

void UI_LevelBaseLayer::Init() {
  const auto& keyCounter = m_n103;
  const auto& backButton = m_n125;
  const auto& skipButton = m_n137;
  const auto& replayButton = m_n138;
  const auto& winPanel = m_n146;

  followKeys(keyCounter->m_n4);
  winPanel->Init();
  onPress(*backButton, [this] {
    confirm(inLanguage("Back to selection?", "返回选关?"),
            [this] { leave(UI_MainLayer::kFromLevelToSelection); });
  });
  onPress(*replayButton, [this] {
    confirm(inLanguage("Do you want to play again?", "要重来吗?"), [this] { replay(); });
  });
  onPress(*skipButton, [this] { offerSkip(); });
  onPress(*keyCounter, [this] { offerTip(); });
}

void UI_LevelBaseLayer::configLevel(int level) {
  m_n140->setText(std::to_string(AppConfig::getLevelIndex(level)));
  m_n141->setText(AppConfig::tipsOf(level).question);
}

void UI_LevelBaseLayer::Win() {
  const auto& winPanel = m_n146;

  bridges::soundController::instance->PlayingSound("win");
  m_win->play();
  winPanel->m_t0->play();
  AppConfig::setLevelState(currentLevel(), app::Passed);
  AppConfig::unlockReachedLevel();  // The player may close the game on the win panel.
  bridges::analyticsController::instance->FinishLevel(std::to_string(currentLevel()));
}

void UI_LevelBaseLayer::leave(const char* pageTransition) {
  RemoveUI();
  app::CheckPhoneRotation::Instance->Init();
  UI_MainLayer::Instance->play(pageTransition);
  UI_SelectLevelLayer::Instance->updateLevelInfo();
  reportFailure(currentLevel());
}

void UI_LevelBaseLayer::onDisposed() {
  generated::LevelBaseLayer::onDisposed();
  stopFollowingKeys();
  // The list is emptied before the loop, so nothing that `RemoveUI` sets off can alter it while it
  // is walked.
  for (const auto& dialog : std::exchange(dialogs_, {})) dialog->RemoveUI();
}

template <class Dialog>
toolkit::Ref<Dialog> UI_LevelBaseLayer::createDialog() {
  // Dialogs that were closed earlier are dropped here, so the list does not grow through a long
  // level.
  std::erase_if(dialogs_, [](const auto& dialog) { return dialog->isDisposed(); });
  const auto dialog = Dialog::CreateInstance();
  dialogs_.push_back(dialog);
  return dialog;
}

void UI_LevelBaseLayer::confirm(const std::string& question, engine::Callback onYes) {
  const auto dialog = createDialog<UI_ReSetLevelLayer>();
  // `openYesNo` leaves the closing to the yes callback. The question goes first, so that a dialog
  // opened by `onYes`, such as the skip for a video, does not share the screen with it.
  const auto closeAndGoOn = [dialog, onYes = std::move(onYes)] {
    dialog->RemoveUI();
    onYes();
  };
  dialog->ShowYN(question, closeAndGoOn, [] {});
}

void UI_LevelBaseLayer::replay() {
  UI_SelectLevelLayer::StartCurrentLevel();
  // The restart keeps `currentSelectedLevel`, so the report still names the level that was given
  // up.
  reportFailure(currentLevel());
}

void UI_LevelBaseLayer::offerSkip() {
  if (canAfford(skipPrice())) {
    confirm(inLanguage("Do you want to skip it?", "是否跳过?"), [this] { skipForKeys(); });
  } else {
    offerSkipForVideo();
  }
}

void UI_LevelBaseLayer::offerSkipForVideo() {
  const auto watchVideo = [this] { requestVideo(this, &UI_LevelBaseLayer::SkipAndStartNextLevel); };
  createDialog<UI_SkipLevelLayer>()->ShowYN(watchVideo, [] {});
}

void UI_LevelBaseLayer::skipForKeys() {
  // Level and price are read before the skip, which marks the level as passed, making its price 0,
  // and may move `currentSelectedLevel` on.
  const int skipped = currentLevel();
  const int price = skipPrice();
  if (!canAfford(price)) {  // A second finger has bought the tip since the question was asked.
    offerSkipForVideo();
    return;
  }
  SkipAndStartNextLevel();
  // With 3 keys, the first skip of a level leaves 1; skipping a passed level costs nothing.
  if (price > 0) AppConfig::addKeys(-price);
  if (!AppConfig::isLastLevel(skipped)) reportFailure(skipped);  // Else `leave` has done so.
}

void UI_LevelBaseLayer::SkipAndStartNextLevel() {
  // A video's reward may come after the frame has gone, when another level may be selected that
  // must not be counted as passed.
  if (isDisposed()) return;
  // Recorded before `leave`, which redraws the grid from the levels' states.
  AppConfig::setLevelState(currentLevel(), app::Passed);
  if (AppConfig::isLastLevel(currentLevel())) {
    leave(UI_MainLayer::kToMoreGames);
    return;
  }
  AppConfig::currentSelectedLevel = AppConfig::levelAfter(currentLevel());
  UI_SelectLevelLayer::StartCurrentLevel();
}

// A tip is paid for once per level: a paid one shows for free, otherwise it costs a key, and
// without a key a video is requested.
void UI_LevelBaseLayer::offerTip() {
  if (AppConfig::isTipPaid(currentLevel())) {
    ShowThisLevelTip();
  } else if (canAfford(kTipPrice)) {
    ShowThisLevelTip();
    AppConfig::addKeys(-kTipPrice);
  } else {
    bridges::adController::instance->request_video(ShowThisLevelTip);
  }
}

// Static, since the video may end after its frame has gone: the tip shows only in a frame that
// still exists, while the payment is recorded either way.
void UI_LevelBaseLayer::ShowThisLevelTip() {
  if (const auto frame = shown()) {
    frame->createDialog<UI_TipLevelLayer>()->showContent(AppConfig::tipsOf(currentLevel()).content);
  }
  AppConfig::markTipPaid(currentLevel());
}

EXPORT_ITEM_CLASS(UI_LevelBaseLayer);

}  // namespace UIQuorvex
