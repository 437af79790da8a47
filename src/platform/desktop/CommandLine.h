#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Options {
  std::filesystem::path assetFolder;
  std::filesystem::path saveFolder;  ///< Empty for the system's choice.
  bool mute = false;
  bool logFrames = false;
  std::vector<std::string> overrides;  ///< For loadSettings.
};

/// Nothing if the user only asked for the help, which is then printed. Throws std::runtime_error
/// for a command line that makes no sense.
std::optional<Options> parseCommandLine(int argc, const char* const* argv);

}  // namespace platform
