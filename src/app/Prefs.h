#pragma once

#include <string>

#include "engine/Engine.h"

namespace app {

struct TextPref {
  const char* key;

  bool exists() const { return engine::current().store.has(key); }
  /// Empty if it was never written.
  std::string get() const { return engine::current().store.text(key); }
  void set(std::string value) const { engine::current().store.setText(key, std::move(value)); }
};

struct IntegerPref {
  const char* key;

  /// 0 if it was never written.
  int get() const { return engine::current().store.integer(key); }
  void set(int value) const { engine::current().store.setInteger(key, value); }
};

/// The game's stored settings.
struct Prefs {
  static constexpr TextPref Inited{"Inited"};
  static constexpr TextPref PlayerData{"PlayerData"};
  static constexpr TextPref LevelStatePrefs{"LevelStatePrefs"};
  static constexpr TextPref TaskInfoPrefs{"TaskInfoPrefs"};
  /// The sign-in days.
  static constexpr TextPref QianDaoInfo{"QianDaoInfo"};
  /// The time of the last sign-in, in decimal seconds.
  static constexpr TextPref QianDaoLastTime{"QianDaoLastTime"};
  static constexpr IntegerPref isNewUserGiftGet{"isNewUserGiftGet"};
  static constexpr TextPref Level51Passed{"Level51Passed"};
};

}  // namespace app
