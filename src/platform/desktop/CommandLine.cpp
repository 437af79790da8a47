/*
 * Turns the command line into Options with the CLI11 library. The flags for scene settings do not
 * set fields of their own: each adds a "name=value" text to the overrides, the same form that
 * --set takes, so loadSettings does the checking of names and values for --set. A request for help
 * reaches this code as an exception and ends in an empty result.
 */
#include "platform/desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/Json.h"
#include "platform/native/FolderAssets.h"

namespace platform {

namespace {

// Texts are shown bare and other values as JSON, which is how --set expects them. A value of more
// than 60 bytes is cut and given three dots, so the printed line is then no longer the full value.
std::string describeSettings(const engine::Assets& assets) {
  constexpr std::size_t kLongestValue = 60;
  const engine::Json scene = engine::parseJson(assets.read("scene.json"), "scene.json");
  std::string text = "Settings for --set, and their values in scene.json:\n";
  for (const auto& [name, json] : scene.members()) {
    std::string value = json.isString() ? json.text() : json.dump();
    if (value.size() > kLongestValue) value = value.substr(0, kLongestValue) + "...";
    text += "  " + name + '=' + value + '\n';
  }
  return text;
}

}  // namespace

std::optional<Options> parseCommandLine(int argc, const char* const* argv) {
  Options options;
  // Set before parsing, so that it stands unless --assets replaces it.
  options.assetFolder = FolderAssets::defaultFolder();

  CLI::App app("Think Sideways: one hundred trick puzzles.", "sideways");
  app.get_formatter()->column_width(42);
  app.add_flag("--mute", options.mute, "Play no sound at all");
  app.add_option("--save-dir", options.saveFolder, "Keep progress in this folder")
      ->option_text("FOLDER");
  app.add_option("--assets", options.assetFolder, "Read the game's files from this folder")
      ->option_text("FOLDER");
  app.add_flag("--log-frames", options.logFrames, "Log every frame drawn, and how long it took");

  // Options added from here on are listed under this heading in the help; those above keep the
  // default one.
  app.option_defaults()->group("Scene settings");
  const auto addChoice = [&](const char* flag, const std::string& setting,
                             const std::vector<std::string>& choices, const char* help) {
    // This runs during parse, when addChoice has long returned, so it holds its own copy of
    // `setting`. It may refer to `options`, which outlives the parsing.
    const auto choose = [&options, setting](const std::string& value) {
      options.overrides.push_back(setting + '=' + value);
    };
    app.add_option_function<std::string>(flag, choose, help)
        ->check(CLI::IsMember(choices))
        ->option_text(CLI::detail::join(choices, "|"));
  };
  const auto addSwitch = [&](const char* flag, const std::string& setting, const char* help) {
    app.add_flag_callback(
        flag, [&options, setting] { options.overrides.push_back(setting + "=true"); }, help);
  };
  addChoice("--language", "language", {"en", "zh", "system"}, "English, Chinese or the system's");
  addChoice("--platform", "platform", {"android", "ios", "editor", "other"},
            "The kind of device to behave as");
  addChoice("--video-answer", "videoAnswer", {"watched", "failed", "silent"},
            "How a request for a video ends");
  addSwitch("--open-all-levels", "openAllLevel", "Unlock every level");
  addSwitch("--clear-cache", "needClearCache", "Erase all progress at the start");
  addSwitch("--show-fps", "showFps", "Show the frame rate");
  std::vector<std::string> assignments;
  app.add_option("--set", assignments, "Any setting below: a bare text, or JSON")
      ->option_text("NAME=VALUE");

  // CallForHelp derives from ParseError, so it has to be caught first, or a request for help would
  // be reported as a fault.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help() << describeSettings(FolderAssets(options.assetFolder));
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(std::string(error.what()) + " (see --help)");
  }
  // The --set values go last and so win over the flags, wherever they stood on the line: "--set
  // language=zh --language en" gives "language=en", "language=zh", and the game is in Chinese.
  options.overrides.insert(options.overrides.end(), assignments.begin(), assignments.end());
  return options;
}

}  // namespace platform
