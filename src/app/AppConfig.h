#pragma once

#include <string>
#include <vector>

#include "app/Player.h"
#include "app/Records.h"

namespace app {

/// The state of the game that every screen shares.
///
/// A level has two numbers, both from 1. Its own number names its class, its tip and its state. Its
/// display position is its place in the grid and in the order of play. Below, a `level` is always
/// an own number.
class AppConfig {
 public:
  static inline bool isDebugLog = false;

  static inline std::vector<TipsProperty> tipsPropertyList;
  static inline std::vector<EveryDayProperty> everyDayPropertyList;
  static inline std::vector<TaskInfoProperty> taskInfoPropertyList;
  static inline std::vector<LevelIndexProperty> LevelIndexPropertyList;

  static inline std::vector<LevelState> levelStateList;
  static inline std::vector<TaskState> taskStateList;
  static inline Player myPlayer;
  /// The own number of the level being played.
  static inline int currentSelectedLevel = 0;

  static void Log(const std::string& message);

  /// The display position of a level; 1 if it has none.
  static int getLevelIndex(int levelname);
  static int levelAt(int position) { return LevelIndexPropertyList.at(position - 1).levelname; }
  static bool isLastLevel(int level) { return getLevelIndex(level) == kLevelCount; }
  /// Not for the last level.
  static int levelAfter(int level) { return levelAt(getLevelIndex(level) + 1); }
  static const TipsProperty& tipsOf(int level) { return tipsPropertyList.at(level - 1); }

  /// The display position that the player has reached: one more than the levels passed.
  static int getLevelMax();
  static int getLevelState(int level) { return levelStateList.at(level - 1).state; }
  static bool isTipPaid(int level) { return levelStateList.at(level - 1).tipshowed; }

  // Each of these stores its change.
  static void setLevelState(int level, int state);
  /// Opens the level at `getLevelMax`, unless it is open or passed already.
  static void unlockReachedLevel();
  static void markTipPaid(int level);
  /// A negative number spends keys; the caller makes sure that there are enough.
  static void addKeys(int num);

  /// Back to the state before start-up.
  static void forget();
};

}  // namespace app
