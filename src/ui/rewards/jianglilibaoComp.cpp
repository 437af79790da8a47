/*
 * Shows a task with its reward. A press either requests a video, after which GetKey removes the
 * row, pays and finishes the task, or tells the player which stage is still to be reached.
 */
#include "ui/rewards/jianglilibaoComp.h"

#include "app/AppConfig.h"
#include "app/Language.h"
#include "app/TaskHelp.h"
#include "ui/Buttons.h"
#include "ui/dialogs/noticepop.h"
#include "ui/rewards/Rewards.h"

namespace UIQuorvex {

toolkit::Ref<UI_jianglilibaoComp> UI_jianglilibaoComp::Init(const std::string& str, int num,
                                                            const std::string& taskid) {
  const auto& claimButton = m_n148;
  const auto& reward = m_n149;
  const auto& description = m_n150;

  _num = num;
  _taskid = taskid;
  reward->setText(app::inLanguage("Reward key +", "奖励星星 +") + std::to_string(num));
  description->setText(str);
  claimButton->m_c1->setPage(claimPage());
  onPress(*claimButton, [this] { claim(); });
  return this;
}

void UI_jianglilibaoComp::claim() {
  constexpr long long kLevelsPerTask = 10;
  // The id must start with a number, or std::stoi throws. Task "3" gives a goal of 30, and a
  // highest level of exactly 30 is enough.
  const long long goal = kLevelsPerTask * std::stoi(_taskid);
  if (app::AppConfig::getLevelMax() >= goal) {
    requestVideo(this, &UI_jianglilibaoComp::GetKey);
  } else {
    const std::string stage = std::to_string(goal);
    showNotice(app::inLanguage("  Incomplete Stage " + stage, "未完成第" + stage + "关"));
  }
}

void UI_jianglilibaoComp::GetKey() {
  // The Ref held by requestVideo keeps this object alive, so _num and _taskid can still be read
  // after the removal.
  RemoveUI();
  payKeys(_num);
  app::TaskHelp::FinishTask(_taskid);
}

EXPORT_ITEM_CLASS(UI_jianglilibaoComp);

}  // namespace UIQuorvex
