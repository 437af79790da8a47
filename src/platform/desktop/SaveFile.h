#pragma once

#include <filesystem>

#include "engine/Services.h"

namespace platform {

/// The save as "save.json" in a folder. However the program or the power is cut off, the file is
/// the old save or the new one. A save set aside is "save-unreadable-N.json", N counting up.
class SaveFile : public engine::SaveSlot {
 public:
  /// The folder is made when first written to. With an empty path nothing can be saved.
  explicit SaveFile(std::filesystem::path folder)
      : folder_(std::move(folder)), file_(folder_.empty() ? "" : folder_ / "save.json") {}

  std::optional<std::string> read() override;
  bool write(const std::string& text) override;
  bool setAside() override;

 private:
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

}  // namespace platform
