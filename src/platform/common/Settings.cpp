#include "platform/common/Settings.h"

#include <initializer_list>
#include <set>
#include <utility>

#include "engine/Json.h"

namespace platform {
namespace {

using engine::Json;
using engine::JsonReader;

constexpr char kFile[] = "scene.json";

void applyOverride(Json& scene, const std::string& assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string::npos) {
    throw engine::DataError("setting \"" + assignment + "\": expected NAME=VALUE");
  }
  const std::string name = assignment.substr(0, equals);
  const std::string value = assignment.substr(equals + 1);
  const std::string place = "setting \"" + name + '"';
  Json* const setting = scene.find(name);
  if (!setting) throw engine::DataError(place + ": " + kFile + " has no such setting");
  *setting = setting->isString() ? Json(value) : engine::parseJson(value, place);
}

template <class T>
T choice(const JsonReader& setting, std::initializer_list<std::pair<const char*, T>> choices) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (setting.text() == name) return value;
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
  setting.fail("expected one of " + names);
}

float volume(const JsonReader& setting) {
  if (setting.number() < 0 || setting.number() > 1) setting.fail("expected a number from 0 to 1");
  return setting.number();
}

std::string analyticsKey(const JsonReader& setting) {
  const std::string key = setting.text();
  if (key.size() != 24 || key.find_first_not_of("0123456789abcdef") != std::string::npos) {
    setting.fail("expected 24 lower-case hexadecimal digits");
  }
  return key;
}

std::vector<std::string> storeAddresses(const JsonReader& setting) {
  std::vector<std::string> addresses;
  for (const JsonReader& address : setting.elements()) addresses.push_back(address.text());
  if (addresses.size() != 3) setting.fail("expected three addresses");
  return addresses;
}

Settings readSettings(const JsonReader& scene, bool systemIsEnglish) {
  using engine::PlatformKind;

  std::set<std::string> known;
  const auto setting = [&](const char* name) {
    known.insert(name);
    return scene[name];
  };

  Settings settings;
  settings.IsEnlish =
      choice<bool>(setting("language"), {{"en", true}, {"zh", false}, {"system", systemIsEnglish}});
  settings.needClearCache = setting("needClearCache").flag();
  settings.openAllLevel = setting("openAllLevel").flag();
  settings.showFps = setting("showFps").flag();

  settings.soundIsOn = setting("soundIsOn").flag();
  for (const JsonReader& sound : setting("sounds").elements()) {
    settings.sounds.push_back({sound["soundName"].text(), sound["audioClip"].text()});
  }
  settings.musicClip = setting("musicClip").text();
  settings.musicVolume = volume(setting("musicVolume"));

  settings.platform = choice<PlatformKind>(setting("platform"), {{"android", PlatformKind::Android},
                                                                 {"ios", PlatformKind::Ios},
                                                                 {"editor", PlatformKind::Editor},
                                                                 {"other", PlatformKind::Other}});
  settings.videoAnswer =
      choice<VideoAnswer>(setting("videoAnswer"), {{"watched", VideoAnswer::Watched},
                                                   {"failed", VideoAnswer::Failed},
                                                   {"silent", VideoAnswer::Silent}});
  settings.adObjectName = setting("adObjectName").text();

  settings.storeAddresses = storeAddresses(setting("storeAddresses"));
  settings.androidAnalyticsKey = analyticsKey(setting("androidAnalyticsKey"));
  settings.androidAnalyticsChannel = setting("androidAnalyticsChannel").text();
  settings.iosAnalyticsKey = analyticsKey(setting("iosAnalyticsKey"));

  for (const JsonReader& member : scene.members()) {
    if (!known.count(member.key())) member.fail("there is no such setting");
  }
  return settings;
}

}  // namespace

Settings loadSettings(const engine::Assets& assets, const std::string& systemLocale,
                      const std::vector<std::string>& overrides) {
  Json scene = engine::parseJson(assets.read(kFile), kFile);
  for (const std::string& assignment : overrides) applyOverride(scene, assignment);
  return readSettings(JsonReader(scene, kFile), !systemLocale.starts_with("zh"));
}

}  // namespace platform
