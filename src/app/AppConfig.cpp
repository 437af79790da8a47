/*
 * Answers questions about the levels from the tables and lists in memory, and stores a whole list
 * or player again after each change made through its setters. The tables and states must be filled
 * first. A level number outside the list makes at throw before anything is stored.
 */
#include "app/AppConfig.h"

#include <algorithm>
#include <limits>

#include "app/Prefs.h"
#include "app/StoredForm.h"
#include "engine/Engine.h"

namespace app {

void AppConfig::Log(const std::string& message) {
  if (isDebugLog) engine::log(message);
}

int AppConfig::getLevelIndex(int levelname) {
  for (const LevelIndexProperty& row : LevelIndexPropertyList) {
    if (row.levelname == levelname) return row.index;
  }
  return 1;
}

int AppConfig::getLevelMax() {
  const auto passed = std::count_if(levelStateList.begin(), levelStateList.end(),
                                    [](const LevelState& level) { return level.state == Passed; });
  // With 3 levels passed this is 4. Once all are passed it stays at the size of the list.
  return static_cast<int>(std::min(passed + 1, std::ssize(levelStateList)));
}

void AppConfig::setLevelState(int level, int state) {
  levelStateList.at(level - 1).state = state;
  Prefs::LevelStatePrefs.set(storedForm(levelStateList));
}

void AppConfig::unlockReachedLevel() {
  // Passed levels are counted, not located: with 4 passed, whichever they are, the level at
  // position 5 opens.
  const int level = levelAt(getLevelMax());
  if (getLevelState(level) == UnPassd) setLevelState(level, Current);
}

void AppConfig::markTipPaid(int level) {
  levelStateList.at(level - 1).tipshowed = true;
  Prefs::LevelStatePrefs.set(storedForm(levelStateList));
}

void AppConfig::addKeys(int num) {
  // Caps the sum at the largest int instead of overflowing. Room is never negative, so a negative
  // num passes through min unchanged.
  const int room = std::numeric_limits<int>::max() - std::max(myPlayer.keys(), 0);
  myPlayer.setKeys(myPlayer.keys() + std::min(num, room));
  Prefs::PlayerData.set(storedForm(myPlayer));
}

void AppConfig::forget() {
  isDebugLog = false;
  tipsPropertyList.clear();
  everyDayPropertyList.clear();
  taskInfoPropertyList.clear();
  LevelIndexPropertyList.clear();
  levelStateList.clear();
  taskStateList.clear();
  myPlayer = {};
  currentSelectedLevel = 0;
}

}  // namespace app
