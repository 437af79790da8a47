#pragma once

#include <string>

#include "app/AppEnterSceneController.h"

namespace app {

inline bool isEnglish() {
  return AppEnterSceneController::Instance->IsEnlish;
}

inline std::string inLanguage(const std::string& english, const std::string& chinese) {
  return isEnglish() ? english : chinese;
}

/// The page to show of a controller that switches by language.
inline int languagePage() {
  return isEnglish() ? 1 : 0;
}

}  // namespace app
