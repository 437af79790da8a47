#pragma once

#include <string>
#include <vector>

#include "generated/UIQuorvex/LevelBaseLayer.h"
#include "ui/ShowsKeys.h"

namespace UIQuorvex {

/// What every level is played in: its number and question, the way back, the replay, the skip, the
/// tip and the win panel. Each start of a level has a new one, whose dialogs go when it goes.
class UI_LevelBaseLayer : public generated::LevelBaseLayer, public ShowsKeys {
 public:
  /// `Instance`, unless that has been removed.
  static toolkit::Ref<UI_LevelBaseLayer> shown();

  // The steps of `UI_SelectLevelLayer::StartCurrentLevel`.
  void Init();
  void configLevel(int level);
  void reSetLevel() { m_t0->play(); }

  /// What a level calls, once, when it is solved.
  void Win();
  /// Counts the level as passed, and goes on. A frame that has been removed does nothing.
  void SkipAndStartNextLevel();
  /// Records the tip of the current level as paid for, and shows it if the level is still open.
  static void ShowThisLevelTip();
  /// Closes the frame and reports the level as failed. The main screen plays `pageTransition`.
  void leave(const char* pageTransition);

 protected:
  void onDisposed() override;

 private:
  template <class Dialog>
  toolkit::Ref<Dialog> createDialog();
  void confirm(const std::string& question, engine::Callback onYes);

  void replay();
  void offerSkip();
  void offerSkipForVideo();
  void skipForKeys();
  void offerTip();

  std::vector<toolkit::Ref<toolkit::Component>> dialogs_;
};

}  // namespace UIQuorvex
