#pragma once

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Scene.h"
#include "toolkit/Ref.h"

namespace toolkit {
class Transition;
}
namespace UIQuorvex {
class UI_MainLayer;
}

namespace app {

/// The start-up object: registers the packages, loads the tables and the player's progress, shows
/// the splash, and after a second, once its art has come, the main screen. The game's state lasts
/// as long as it does. Its steps are in StartUp.cpp.
class AppEnterSceneController : public engine::SceneObject {
 public:
  static inline AppEnterSceneController* Instance = nullptr;

  AppEnterSceneController();
  ~AppEnterSceneController() override;

  void onCreate() override;
  void onStart() override;

  // The scene's settings.
  bool needClearCache = false;
  bool openAllLevel = false;
  bool IsEnlish = false;
  /// Where the cards of the more-games page lead.
  std::vector<std::string> storeAddresses;

 private:
  void addPackage(const std::string& name) const;
  void loadTables();
  void InitData();

  std::string tipsPropertyListJson;
  std::string everyDayPropertyListJson;
  std::string taskInfoPropertyListJson;
  std::string LevelIndexPropertyListJson;
  engine::Delays delays_;
  /// Built while the splash stands still, and shown when it goes.
  toolkit::Ref<UIQuorvex::UI_MainLayer> builtMainScreen_;
  std::vector<toolkit::Ref<toolkit::Transition>> heldTransitions_;
};

}  // namespace app
