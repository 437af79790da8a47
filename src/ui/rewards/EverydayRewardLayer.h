#pragma once

#include <string>

#include "app/Records.h"
#include "generated/UIQuorvex/EverydayRewardLayer.h"
#include "ui/ShowsKeys.h"
#include "ui/rewards/everydayItem.h"

namespace UIQuorvex {

/// The sign-in page: a calendar whose days are taken in order, one a day, and the rows of gifts and
/// tasks. Both are worked out once in each run.
class UI_EverydayRewardLayer : public generated::EverydayRewardLayer, public ShowsKeys {
 public:
  void Init();
  /// The reward of the day being claimed.
  void GetKeys();

  /// The last row of the task table with this id; null if there is none.
  static const app::TaskInfoProperty* getbyTaskid(const std::string& taskid);

 private:
  void ConfigTaskReward();
  static void RenderListItem(int index, toolkit::Object& obj);
  void updateState();
  void onClickItem(const toolkit::Event& context);

  int biggestday = 0;  ///< The index of the day after the last signed one.
  // The day being claimed.
  int _indexday = 0;
  toolkit::Ref<UI_everydayItem> uI_verydayItemTemp;
};

}  // namespace UIQuorvex
