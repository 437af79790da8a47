#pragma once

#include <string>

namespace app {

inline constexpr int kLevelCount = 100;
inline constexpr int kSignInDays = 30;

enum LevelPassed : int { UnPassd = 0, Current = 1, Passed = 2 };

// What is stored between runs.

struct LevelState {
  int index = 0;  ///< The level's own number.
  int state = UnPassd;
  bool tipshowed = false;  ///< The tip has been paid for.
};

struct TaskState {
  std::string taskid;
  bool isFinished = false;
};

struct Daylabel {
  int dayindex = 0;
  bool ischecked = false;
};

// The rows of the tables.

struct TipsProperty {
  int index = 0;  ///< The level's own number.
  std::string question;
  std::string content;    ///< The tip.
  std::string passLevel;  ///< The explanation on the win panel.
};

struct EveryDayProperty {
  int dayindex = 0;
  int daykey = 0;
};

struct TaskInfoProperty {
  std::string taskid;
  std::string taskContent;
  int rewardKey = 0;
};

struct LevelIndexProperty {
  int index = 0;      ///< The display position.
  int levelname = 0;  ///< The own number of the level shown there.
};

}  // namespace app
