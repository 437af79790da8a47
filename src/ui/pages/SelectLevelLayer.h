#pragma once

#include "generated/UIQuorvex/SelectLevelLayer.h"
#include "ui/ShowsKeys.h"

namespace UIQuorvex {

/// The grid of levels, in the order of play.
class UI_SelectLevelLayer : public generated::SelectLevelLayer, public ShowsKeys {
 public:
  void Init();
  /// Brings the grid up to date with the levels' states.
  void updateLevelInfo();

  /// Starts `AppConfig::currentSelectedLevel` in a new frame, in place of any that is shown. Every
  /// start of a level comes through here.
  static void StartCurrentLevel();

 private:
  static void startLevel();
  static void RenderListItem(int index, toolkit::Object& obj);
  void onClickItem(const toolkit::Event& context);
};

}  // namespace UIQuorvex
