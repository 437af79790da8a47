#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/Services.h"

namespace platform {

/// The save as "save.json" in a folder. However the program or the power is cut off, the file is
/// the old save or the new one. A save set aside is "save-unreadable-N.json", N counting up.
class SaveFile : public engine::SaveSlot {
 public:
  /// Hears why, with the path, each time saving stops working.
  using Report = std::function<void(const std::string&)>;

  /// The folder is made when first written to. With an empty path nothing can be saved.
  explicit SaveFile(std::filesystem::path folder, Report report = {})
      : folder_(std::move(folder)),
        file_(folder_.empty() ? "" : folder_ / "save.json"),
        report_(std::move(report)) {}

  std::optional<std::string> read() override;
  bool write(const std::string& text) override;
  bool setAside() override;

 private:
  /// The path and the system's reason, or nothing once the save is written.
  std::optional<std::string> tryWrite(const std::string& text);

  std::filesystem::path folder_;
  std::filesystem::path file_;
  Report report_;
  bool failing_ = false;
};

}  // namespace platform
