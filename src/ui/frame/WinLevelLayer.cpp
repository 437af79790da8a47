/*
 * Fills the win panel while its frame is being set up, so the level must be selected before `Init`
 * runs. The video's reward, `GetKey`, fires the next button's own click, so both buttons lead on
 * through `goToNextLevel`.
 */
#include "ui/frame/WinLevelLayer.h"

#include "app/AppConfig.h"
#include "app/Language.h"
#include "ui/Buttons.h"
#include "ui/frame/LevelBaseLayer.h"
#include "ui/pages/MainLayer.h"
#include "ui/rewards/Rewards.h"

namespace UIQuorvex {

using app::AppConfig;

namespace {

constexpr int kLevelsPerInterstitial = 5;
constexpr int kVideoButtonEnglishPage = 2;

void goToNextLevel() {
  int& level = AppConfig::currentSelectedLevel;
  if (AppConfig::isLastLevel(level)) {
    UI_LevelBaseLayer::Instance->leave(UI_MainLayer::kToMoreGames);
    return;
  }
  level = AppConfig::levelAfter(level);
  // The level's number counts here, not its place in the order of play: going on to level 10
  // requests an ad, to level 11 does not.
  if (level % kLevelsPerInterstitial == 0) bridges::adController::instance->request_intel();
  UI_SelectLevelLayer::StartCurrentLevel();
}

}  // namespace

void UI_WinLevelLayer::Init() {
  const auto& video = m_n127->m_n132;
  const auto& explanation = m_n127->m_n133;
  const auto& next = m_n127->m_n134;

  explanation->setText(AppConfig::tipsOf(AppConfig::currentSelectedLevel).passLevel);
  m_n127->m_c1->setPage(app::languagePage());
  next->m_c1->setPage(app::languagePage());
  video->m_c1->setPage(app::isEnglish() ? kVideoButtonEnglishPage : 0);
  onPress(*next, goToNextLevel);
  onPress(*video, [this] { requestVideo(this, &UI_WinLevelLayer::GetKey); });
}

void UI_WinLevelLayer::GetKey() {
  const auto& next = m_n127->m_n134;

  // Paid before the check, so the key is not lost if the panel has gone meanwhile.
  payKeys(1);
  if (!isDisposed()) next->fireClick();
}

EXPORT_ITEM_CLASS(UI_WinLevelLayer);

}  // namespace UIQuorvex
