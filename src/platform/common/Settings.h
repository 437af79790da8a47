#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace platform {

/// How the stand-in host answers a video request.
enum class VideoAnswer { Watched, Failed, Silent };

/// The values of the game's one scene, as assets/scene.json gives them.
struct Settings {
  struct Sound {
    std::string soundName;
    std::string audioClip;
  };

  bool IsEnlish = true;
  bool needClearCache = false;
  bool openAllLevel = false;
  bool showFps = false;

  bool soundIsOn = true;
  std::vector<Sound> sounds;
  std::string musicClip;
  float musicVolume = 0;

  engine::PlatformKind platform = engine::PlatformKind::Android;
  VideoAnswer videoAnswer = VideoAnswer::Watched;
  std::string adObjectName;

  std::vector<std::string> storeAddresses;
  std::string androidAnalyticsKey;
  std::string androidAnalyticsChannel;
  std::string iosAnalyticsKey;
};

/// Reads scene.json. Its language "system" is decided by `systemLocale`, such as "zh_CN" or
/// "en-GB".
///
/// Each override is "name=value" for a top-level member of the file. A text stands bare; anything
/// else is JSON. Throws engine::DataError for a missing, unknown or malformed setting; a fault in
/// an override names it after `overrideSource`, such as "--set language", and says what it got.
Settings loadSettings(const engine::Assets& assets, const std::string& systemLocale,
                      const std::vector<std::string>& overrides = {},
                      const std::string& overrideSource = "setting");

}  // namespace platform
