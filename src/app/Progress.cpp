/*
 * Builds the player's progress in memory and brings the store in line with it. Both a first start
 * and a return begin with the first-start values, made from the tables. For a returning player the
 * stored texts are then read over them, so whatever cannot be read keeps its first value. A text
 * that differs from the stored form of the result is set aside and rewritten.
 */
#include "app/Progress.h"

#include <algorithm>

#include "app/AppConfig.h"
#include "app/DayHelper.h"
#include "app/Decimal.h"
#include "app/Interactivedesign.h"
#include "app/Prefs.h"
#include "app/StoredForm.h"

namespace app {
namespace {

constexpr int kFirstKeys = 5;
constexpr int kFirstTili = 100;
constexpr int kKeysToSpare = 999;

// Rows are appended, so the state lists must be empty before this, and front needs at least one
// level in the tips table.
void setFirstStartValues() {
  AppConfig::myPlayer.setKeys(kFirstKeys);
  AppConfig::myPlayer.setTili(kFirstTili);
  for (const TaskInfoProperty& task : AppConfig::taskInfoPropertyList) {
    AppConfig::taskStateList.push_back({.taskid = task.taskid});
  }
  for (const TipsProperty& level : AppConfig::tipsPropertyList) {
    AppConfig::levelStateList.push_back({.index = level.index});
  }
  AppConfig::levelStateList.front().state = Current;
  for (int day = 0; day < kSignInDays; ++day) DayHelper::daylabellist.push_back({.dayindex = day});
}

// With the last sign-in dated yesterday, aNewDay is true at once and the first day can be signed.
void makeTodayANewDay() {
  DayHelper::storeLastSignIn(localNow() - std::chrono::days(1));
}

void setDamagedValueAside(const std::string& key) {
  engine::Store& store = engine::current().store;
  if (!store.has(key)) {
    engine::log("The stored " + key + " is missing; it starts anew.");
    return;
  }
  // Finds the first free number, so earlier copies survive: with damaged1 and damaged2 taken, the
  // value goes to damaged3.
  int copy = 1;
  const auto asideKey = [&] { return key + ".damaged" + std::to_string(copy); };
  while (store.has(asideKey())) ++copy;
  store.setText(asideKey(),
                store.hasInteger(key) ? std::to_string(store.integer(key)) : store.text(key));
  engine::log("The stored " + key + " is damaged; it was mended, and kept as " + asideKey() + ".");
}

/// False if the stored text had to be mended.
template <class State>
bool restore(const TextPref& pref, State& state) {
  // The state must already hold its default rows, since reading only changes values in them. The
  // texts are compared exactly, so a missing row or an extra member also counts as damage.
  const std::string stored = pref.get();
  readStoredForm(stored, state);
  const std::string sound = storedForm(state);
  if (sound == stored) return true;
  // This must come before the set below, which overwrites the damaged text.
  setDamagedValueAside(pref.key);
  pref.set(sound);
  return false;
}

void restoreGiftFlag() {
  const IntegerPref& taken = Prefs::isNewUserGiftGet;
  if (engine::current().store.hasInteger(taken.key) && (taken.get() == 0 || taken.get() == 1)) {
    return;
  }
  setDamagedValueAside(taken.key);
  taken.set(0);
}

}  // namespace

bool hasStoredProgress() {
  // Losing only the mark must not cost the player everything else.
  const auto witnesses = {Prefs::Inited, Prefs::PlayerData, Prefs::LevelStatePrefs,
                          Prefs::TaskInfoPrefs, Prefs::QianDaoInfo};
  return std::any_of(witnesses.begin(), witnesses.end(),
                     [](const TextPref& pref) { return pref.exists(); });
}

void createProgress(bool openAllLevel) {
  setFirstStartValues();
  Prefs::Inited.set("Inited");
  Prefs::PlayerData.set(storedForm(AppConfig::myPlayer));
  Prefs::isNewUserGiftGet.set(0);
  Prefs::TaskInfoPrefs.set(storedForm(AppConfig::taskStateList));
  if (openAllLevel) {
    for (LevelState& level : AppConfig::levelStateList) level.state = Passed;
    AppConfig::myPlayer.setKeys(kKeysToSpare);  // Stored only with the next change of keys.
  }
  // This also stores the whole list for the first time. With all of 100 levels opened, 99 stay
  // passed, so getLevelMax gives 100.
  AppConfig::setLevelState(1, Current);
  Prefs::QianDaoInfo.set(storedForm(DayHelper::daylabellist));
  makeTodayANewDay();
  Interactivedesign::Instance().havead = false;
}

void restoreProgress() {
  setFirstStartValues();
  if (!Prefs::Inited.exists()) {
    setDamagedValueAside(Prefs::Inited.key);
    Prefs::Inited.set("Inited");
  }
  restore(Prefs::TaskInfoPrefs, AppConfig::taskStateList);
  // The row that was lost may be the one open level.
  if (!restore(Prefs::LevelStatePrefs, AppConfig::levelStateList)) AppConfig::unlockReachedLevel();
  restore(Prefs::QianDaoInfo, DayHelper::daylabellist);
  restore(Prefs::PlayerData, AppConfig::myPlayer);
  restoreGiftFlag();
  // The time has no first value in memory to fall back on, so it is checked apart from the others.
  // Missing text fails to parse too.
  if (!parseCount(Prefs::QianDaoLastTime.get())) {
    setDamagedValueAside(Prefs::QianDaoLastTime.key);
    makeTodayANewDay();
  }
}

}  // namespace app
