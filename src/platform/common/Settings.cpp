/*
 * Turns scene.json and a list of "name=value" overrides into one Settings value. A table pairs the
 * name of each setting with a function that reads its value into a field, and the same table
 * serves the file, the search for unknown names and the overrides. loadSettings first reads every
 * entry of the table from the file, then refuses members that the table lacks, and applies the
 * overrides last. Overrides go through the same reading functions as the file, so they meet the
 * same checks.
 */
#include "platform/common/Settings.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/Json.h"

namespace platform {
namespace {

using engine::Json;
using engine::JsonReader;

constexpr char kFile[] = "scene.json";

using Read = std::function<void(Settings&, const JsonReader&)>;
/// Every setting of the file, and how its value is read.
using Readers = std::vector<std::pair<std::string, Read>>;

// Joins a field to a plain reading function, so that a line of the table is just a name and this
// pair. Both pointers are captured by value, so the result may outlive the call.
template <class T, class Field>
Read into(Field Settings::*field, T (*read)(const JsonReader&)) {
  return
      [field, read](Settings& settings, const JsonReader& value) { settings.*field = read(value); };
}

bool flag(const JsonReader& setting) {
  return setting.flag();
}

std::string text(const JsonReader& setting) {
  return setting.text();
}

// Returns the value paired with the first name that equals the text. The names passed over are
// gathered on the way, so a text that matches none of them fails with the whole list, as in
// "expected one of en, zh, system". Anything but a string ends there too, because isString is
// asked before text.
template <class T>
T choice(const JsonReader& setting, std::initializer_list<std::pair<const char*, T>> choices) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (setting.isString() && setting.text() == name) return value;
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
  // Nothing is returned after this, so the function relies on fail to throw.
  setting.fail("expected one of " + names);
}

engine::PlatformKind platformKind(const JsonReader& setting) {
  using engine::PlatformKind;
  return choice<PlatformKind>(setting, {{"android", PlatformKind::Android},
                                        {"ios", PlatformKind::Ios},
                                        {"editor", PlatformKind::Editor},
                                        {"other", PlatformKind::Other}});
}

VideoAnswer videoAnswer(const JsonReader& setting) {
  return choice<VideoAnswer>(setting, {{"watched", VideoAnswer::Watched},
                                       {"failed", VideoAnswer::Failed},
                                       {"silent", VideoAnswer::Silent}});
}

// Both ends are allowed: 0 and 1 pass, 1.01 fails.
float volume(const JsonReader& setting) {
  if (!setting.isNumber() || setting.number() < 0 || setting.number() > 1) {
    setting.fail("expected a number from 0 to 1");
  }
  return setting.number();
}

std::vector<Settings::Sound> sounds(const JsonReader& setting) {
  std::vector<Settings::Sound> sounds;
  for (const JsonReader& sound : setting.elements()) {
    sounds.push_back({sound["soundName"].text(), sound["audioClip"].text()});
  }
  return sounds;
}

std::string analyticsKey(const JsonReader& setting) {
  const std::string key = setting.text();
  // The length needs its own test, since a short or empty text holds no wrong digit. Upper-case
  // digits are refused.
  if (key.size() != 24 || key.find_first_not_of("0123456789abcdef") != std::string::npos) {
    setting.fail("expected 24 lower-case hexadecimal digits");
  }
  return key;
}

std::vector<std::string> storeAddresses(const JsonReader& setting) {
  std::vector<std::string> addresses;
  for (const JsonReader& address : setting.elements()) addresses.push_back(address.text());
  // The count must be exact: two or four addresses fail just as an empty list does.
  if (addresses.size() != 3) setting.fail("expected three addresses");
  return addresses;
}

Readers readers(bool systemIsEnglish) {
  // The language cannot go through `into`, which takes a plain function and so has no way to carry
  // what "system" means in this run.
  const Read language = [systemIsEnglish](Settings& settings, const JsonReader& setting) {
    settings.IsEnlish =
        choice<bool>(setting, {{"en", true}, {"zh", false}, {"system", systemIsEnglish}});
  };
  return {
      {"language", language},
      {"needClearCache", into(&Settings::needClearCache, flag)},
      {"openAllLevel", into(&Settings::openAllLevel, flag)},
      {"showFps", into(&Settings::showFps, flag)},
      {"soundIsOn", into(&Settings::soundIsOn, flag)},
      {"sounds", into(&Settings::sounds, sounds)},
      {"musicClip", into(&Settings::musicClip, text)},
      {"musicVolume", into(&Settings::musicVolume, volume)},
      {"platform", into(&Settings::platform, platformKind)},
      {"videoAnswer", into(&Settings::videoAnswer, videoAnswer)},
      {"adObjectName", into(&Settings::adObjectName, text)},
      {"storeAddresses", into(&Settings::storeAddresses, storeAddresses)},
      {"androidAnalyticsKey", into(&Settings::androidAnalyticsKey, analyticsKey)},
      {"androidAnalyticsChannel", into(&Settings::androidAnalyticsChannel, text)},
      {"iosAnalyticsKey", into(&Settings::iosAnalyticsKey, analyticsKey)},
  };
}

// The result points into `readers` and is good only while that table lives; null means the name is
// unknown. Names must match to the letter.
const Read* find(const Readers& readers, const std::string& name) {
  for (const auto& [known, read] : readers) {
    if (known == name) return &read;
  }
  return nullptr;
}

/// A fault names the override as its user wrote it, not the file, and says what it got.
void applyOverride(Settings& settings, const Json& scene, const Readers& readers,
                   const std::string& assignment, const std::string& source) {
  // The first equals sign divides the two, so a value may hold more of them: "musicClip=a=b" gives
  // the name "musicClip" and the value "a=b". With nothing after the sign, the value is an empty
  // text.
  const std::size_t equals = assignment.find('=');
  if (equals == std::string::npos) {
    throw engine::DataError(source + ' ' + assignment + ": expected NAME=VALUE");
  }
  const std::string name = assignment.substr(0, equals);
  const std::string value = assignment.substr(equals + 1);
  const std::string place = source + ' ' + name;
  const Read* const read = find(readers, name);
  if (!read) throw engine::DataError(place + ": there is no such setting");
  // A text stands bare; what is not JSON is kept as text, for the setting to say what it expects.
  const Json json = scene.find(name)->isString()
                        ? Json(value)
                        : engine::tryParseJson(value).value_or(Json(value));
  try {
    (*read)(settings, JsonReader(json, place));
  } catch (const engine::DataError& fault) {
    throw engine::DataError(std::string(fault.what()) + "; got \"" + value + '"');
  }
}

}  // namespace

Settings loadSettings(const engine::Assets& assets, const std::string& systemLocale,
                      const std::vector<std::string>& overrides,
                      const std::string& overrideSource) {
  const Json scene = engine::parseJson(assets.read(kFile), kFile);
  const JsonReader file(scene, kFile);
  // A locale such as "zh_CN" counts as Chinese; every other one, an empty one included, counts as
  // English.
  const Readers all = readers(!systemLocale.starts_with("zh"));
  Settings settings;
  // Going by the table, not by the file, is what brings a missing setting to light.
  for (const auto& [name, read] : all) read(settings, file[name.c_str()]);
  // The other direction: a misspelt or surplus member would otherwise go unnoticed.
  for (const JsonReader& member : file.members()) {
    if (!find(all, member.key())) member.fail("there is no such setting");
  }
  // This must come after the file has been read: applyOverride looks at the type of the file's own
  // value for a name, and by now each name in the table is known to be there. Overrides apply in
  // order, so the last one for a name wins.
  for (const std::string& assignment : overrides) {
    applyOverride(settings, scene, all, assignment, overrideSource);
  }
  return settings;
}

}  // namespace platform
