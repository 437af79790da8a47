/*
 * Draws the level grid, and starts levels for the other screens too. `StartCurrentLevel` asks the
 * packages for the level's items: if they are there, `startLevel` runs at once, else a loading
 * pop-up stays until the callback. `startLevel` replaces the frame and puts the level into it,
 * using the one from `levelAhead` if it fits. `levelAhead_` and `levelAheadNumber_` belong
 * together and are shared by all starts. Grid positions count from 1 in the order of play, and
 * `AppConfig::levelAt` turns them into level numbers.
 */
#include "ui/pages/SelectLevelLayer.h"

#include <memory>
#include <utility>

#include "app/AppConfig.h"
#include "app/CheckPhoneRotation.h"
#include "app/Language.h"
#include "bridges/analyticsController.h"
#include "ui/Buttons.h"
#include "ui/LayerHelper.h"
#include "ui/dialogs/LoadingLayer.h"
#include "ui/dialogs/noticepop.h"
#include "ui/frame/LevelBaseLayer.h"
#include "ui/pages/MainLayer.h"

namespace UIQuorvex {

using app::AppConfig;

namespace {

// Level 10 is the last from the first package; level 11 already comes from the second.
const char* packageOf(int level) {
  return level <= 10 ? "Level10" : "UIQuorvex";
}

std::string itemOf(int level) {
  return "Level" + std::to_string(level);
}

toolkit::Ref<toolkit::Component> buildLevel(int level) {
  return toolkit::stage().packages.createObject(packageOf(level), itemOf(level));
}

}  // namespace

void UI_SelectLevelLayer::Init() {
  const auto& keyCounter = m_n103;
  const auto& back = m_n125;

  followKeys(keyCounter->m_n4);
  onPress(*keyCounter, LayerHelper::ShowShopLayer);
  UI_MainLayer::link(*back, UI_MainLayer::kToSelection, /*reversed=*/true);
  updateLevelInfo();
}

void UI_SelectLevelLayer::updateLevelInfo() {
  const auto& grid = m_n124;
  grid->setItemRenderer(RenderListItem);
  grid->setItemCount(app::kLevelCount);
  grid->onClickItem.add(this, &UI_SelectLevelLayer::onClickItem);
}

void UI_SelectLevelLayer::RenderListItem(int index, toolkit::Object& obj) {
  auto& cell = dynamic_cast<UI_LevelSelectItem&>(obj);
  // The cell shows the place in the order of play, not the level's number: index 0 shows 1 and
  // takes its state from `levelAt(1)`.
  const int position = index + 1;
  cell.m_n118->setText(std::to_string(position));
  cell.m_c1->setPage(AppConfig::getLevelState(AppConfig::levelAt(position)));
}

void UI_SelectLevelLayer::onClickItem(const toolkit::Event& context) {
  const auto& cell = dynamic_cast<UI_LevelSelectItem&>(*context.item);
  // The page that `RenderListItem` set is read back as the state, so a tap is judged by what the
  // cell shows.
  if (cell.m_c1->page() == app::UnPassd) {
    const std::string reached = std::to_string(AppConfig::getLevelMax());
    bridges::soundController::instance->PlayingSound("wrong");
    showNotice(app::inLanguage("Please complete level " + reached + " first",
                               "请先完成第" + reached + "关"));
    return;
  }
  playClick();
  // Child indices count from 0 and positions from 1, so the cell at index 2 starts `levelAt(3)`.
  AppConfig::currentSelectedLevel = AppConfig::levelAt(m_n124->childIndex(cell) + 1);
  StartCurrentLevel();
}

void UI_SelectLevelLayer::StartCurrentLevel() {
  // On a phone a level's art may still be on its way. It never shows without it: the loading
  // pop-up covers the screen until it has come.
  const int number = AppConfig::currentSelectedLevel;
  // The callback is made before the pop-up exists, so both reach it through a shared holder that
  // is filled only if the items are not there yet.
  const auto loading = std::make_shared<toolkit::Ref<UI_LoadingLayer>>();
  // The selection may change while the items are on their way, so the level first asked for is
  // selected again before `startLevel` reads it.
  const auto whenReady = [number, loading] {
    if (*loading) (*loading)->RemoveUI();
    AppConfig::currentSelectedLevel = number;
    startLevel();
  };
  if (toolkit::stage().packages.prepare(packageOf(number), itemOf(number), whenReady)) {
    startLevel();
    return;
  }
  *loading = UI_LoadingLayer::CreateInstance();
  (*loading)->ShowAboveAll();
}

toolkit::Ref<toolkit::Component> UI_SelectLevelLayer::levelAhead() {
  const int number = AppConfig::levelAt(AppConfig::getLevelMax());
  // Never another of the level that is being played.
  if (UI_LevelBaseLayer::shown() && AppConfig::currentSelectedLevel == number) return nullptr;
  if (levelAhead_ && levelAheadNumber_ == number) return levelAhead_;
  // The callback has nothing to do, since a later call asks again and builds the level once the
  // items are there.
  if (!toolkit::stage().packages.prepare(packageOf(number), itemOf(number), [] {})) return nullptr;
  // A level that was built ahead but not taken is still owned here, so it is disposed of before
  // another replaces it.
  if (levelAhead_) levelAhead_->dispose();
  levelAhead_ = buildLevel(number);
  levelAheadNumber_ = number;
  return levelAhead_;
}

toolkit::Ref<toolkit::Component> UI_SelectLevelLayer::takeLevel(int number) {
  // The slot is emptied whichever level starts, so a level that is in play cannot be handed out or
  // disposed of as the one ahead.
  const auto ahead = std::exchange(levelAhead_, nullptr);
  if (ahead && levelAheadNumber_ == number) return ahead;
  if (ahead) ahead->dispose();
  return buildLevel(number);
}

// The level's position is that of its pivot. In a frame 1600 high, a level 1280 high with a pivot
// of 0.5 gets y = 160 + 640 = 800, the middle.
void UI_SelectLevelLayer::startLevel() {
  const int number = AppConfig::currentSelectedLevel;
  if (const auto shown = UI_LevelBaseLayer::shown()) shown->RemoveUI();
  app::CheckPhoneRotation::Instance->Init();

  const auto frame = UI_LevelBaseLayer::CreateInstance();
  frame->Init();
  frame->ShowUI();
  frame->configLevel(number);

  const auto level = takeLevel(number);
  frame->addChildAt(level, 1);  // Above the background, beneath the controls.
  // At the design's size a level covers the root. On a taller screen its scene keeps that size
  // and stays centred between the question at the top and the buttons at the bottom.
  level->setPosition((frame->size() - level->size()) * 0.5f + level->size() * level->pivot());
  level->setFollow(toolkit::Follow::Middle, toolkit::Follow::Middle);
  level->onBegin();
  frame->reSetLevel();

  AppConfig::unlockReachedLevel();
  bridges::analyticsController::instance->StartLevel(std::to_string(number));
}

EXPORT_ITEM_CLASS(UI_SelectLevelLayer);

}  // namespace UIQuorvex
