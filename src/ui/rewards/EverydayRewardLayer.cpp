/*
 * Fills the sign-in page and pays for a signed day. Init adds the rows of gifts and tasks, has the
 * calendar render its cells and then lets updateState mark at most one of them as claimable. A
 * press on that cell is kept in _indexday and uI_verydayItemTemp until the video's reward,
 * GetKeys, reads both to sign the day and pay its keys.
 */
#include "ui/rewards/EverydayRewardLayer.h"

#include "app/AppConfig.h"
#include "app/DayHelper.h"
#include "app/Language.h"
#include "app/Prefs.h"
#include "ui/Buttons.h"
#include "ui/LayerHelper.h"
#include "ui/pages/MainLayer.h"
#include "ui/rewards/Rewards.h"
#include "ui/rewards/jianglilibaoComp.h"
#include "ui/rewards/xinshoulibaoComp.h"
#include "ui/rewards/yaoshilibaoComp.h"

namespace UIQuorvex {

using app::AppConfig;
using app::DayHelper;

void UI_EverydayRewardLayer::Init() {
  const auto& keyCounter = m_n103;
  const auto& calendar = m_n124;
  const auto& back = m_n125;

  followKeys(keyCounter->m_n4);
  UI_MainLayer::link(*back, UI_MainLayer::kToStart);
  onPress(*keyCounter, LayerHelper::ShowShopLayer);
  m_c1->setPage(app::languagePage());
  ConfigTaskReward();
  calendar->setItemRenderer(RenderListItem);
  calendar->setItemCount(app::kSignInDays);
  calendar->onClickItem.add(this, &UI_EverydayRewardLayer::onClickItem);
  // This replaces the page that RenderListItem gave to a cell, so it comes after the calendar has
  // been filled.
  updateState();
}

void UI_EverydayRewardLayer::ConfigTaskReward() {
  const auto& rows = m_n157;

  if (app::Prefs::isNewUserGiftGet.get() == 0) {
    rows->addChild(UI_xinshoulibaoComp::CreateInstance()->Init());
  }
  rows->addChild(UI_yaoshilibaoComp::CreateInstance()->Init());
  for (const app::TaskState& state : AppConfig::taskStateList) {
    const app::TaskInfoProperty* task = getbyTaskid(state.taskid);
    // A task whose id is not in the table gets no row, and neither does a finished one.
    if (state.isFinished || !task) continue;
    rows->addChild(UI_jianglilibaoComp::CreateInstance()->Init(task->taskContent, task->rewardKey,
                                                               task->taskid));
  }
}

const app::TaskInfoProperty* UI_EverydayRewardLayer::getbyTaskid(const std::string& taskid) {
  const app::TaskInfoProperty* found = nullptr;
  for (const app::TaskInfoProperty& task : AppConfig::taskInfoPropertyList) {
    if (task.taskid == taskid) found = &task;
  }
  return found;
}

void UI_EverydayRewardLayer::RenderListItem(int index, toolkit::Object& obj) {
  auto& cell = dynamic_cast<UI_everydayItem&>(obj);
  cell.setItem(index, AppConfig::everyDayPropertyList.at(index).daykey);
  cell.m_c2->setPage(DayHelper::daylabellist.at(index).ischecked ? UI_everydayItem::kSigned
                                                                 : UI_everydayItem::kNotYet);
}

void UI_EverydayRewardLayer::updateState() {
  for (const app::Daylabel& day : DayHelper::daylabellist) {
    // With entries 0, 1 and 2 checked, biggestday ends as 3, the index of the cell to claim next;
    // with none checked it stays 0.
    if (day.ischecked) biggestday = day.dayindex + 1;
  }
  // Once the last day is signed, biggestday equals the number of days and no cell has that index,
  // so the lookup below must not be reached.
  if (biggestday == app::kSignInDays || !DayHelper::aNewDay()) return;
  m_n124->childAt(biggestday).as<UI_everydayItem>()->m_c2->setPage(UI_everydayItem::kClaimable);
}

void UI_EverydayRewardLayer::onClickItem(const toolkit::Event& context) {
  auto& cell = dynamic_cast<UI_everydayItem&>(*context.item);
  // GetKeys turns a paid cell to kSigned, so a later press on it ends here.
  if (cell.m_c2->page() != UI_everydayItem::kClaimable) return;
  playClick();
  _indexday = cell._indexday;
  uI_verydayItemTemp = &cell;
  requestVideo(this, &UI_EverydayRewardLayer::GetKeys);
}

void UI_EverydayRewardLayer::GetKeys() {
  const int keys = uI_verydayItemTemp->_keynum;
  const std::string count = std::to_string(keys);
  uI_verydayItemTemp->m_c2->setPage(UI_everydayItem::kSigned);
  DayHelper::signIn(_indexday);
  payKeys(keys, app::inLanguage("Sign in to get" + count + " keys", "签到获得" + count + "把钥匙"));
}

EXPORT_ITEM_CLASS(UI_EverydayRewardLayer);

}  // namespace UIQuorvex
