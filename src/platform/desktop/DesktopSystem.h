#pragma once

#include <filesystem>
#include <string>

#include "engine/Services.h"

namespace platform {

class DesktopSystem : public engine::System {
 public:
  /// The user's first language, such as "en"; empty if the system names none.
  static std::string locale();
  /// Where the system wants this game's files; empty if there is no such place.
  static std::filesystem::path preferenceFolder();

  void log(const std::string& line) override;
  void openUrl(const std::string& url) override;
  std::int64_t unixTime() const override;
  std::uint32_t tickCount() const override;
};

}  // namespace platform
