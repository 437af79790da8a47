#pragma once

#include "generated/UIQuorvex/SelectLevelLayer.h"
#include "ui/ShowsKeys.h"

namespace UIQuorvex {

/// The grid of levels, in the order of play. It also starts every level, whichever screen asks.
class UI_SelectLevelLayer : public generated::SelectLevelLayer, public ShowsKeys {
 public:
  void Init();
  /// Brings the grid up to date with the levels' states.
  void updateLevelInfo();

  /// Starts `AppConfig::currentSelectedLevel` in a new frame, in place of any that is shown. Every
  /// start of a level comes through here.
  static void StartCurrentLevel();

  /// The level that a tap on the grid or the win panel's "next" would start, built ahead once its
  /// items have come, or null. The start of that level takes it rather than build it anew.
  static toolkit::Ref<toolkit::Component> levelAhead();

 private:
  static void startLevel();
  static void RenderListItem(int index, toolkit::Object& obj);
  void onClickItem(const toolkit::Event& context);
  /// Level `number`, the one built ahead if that is it.
  static toolkit::Ref<toolkit::Component> takeLevel(int number);

  static inline toolkit::Ref<toolkit::Component> levelAhead_;
  static inline int levelAheadNumber_ = 0;
};

}  // namespace UIQuorvex
