/*
 * Declares an asset source tied to one folder, which is chosen at construction, by default the one
 * beside the program, and has no setter afterwards.
 */
#pragma once

#include <filesystem>
#include <string>

#include "engine/Services.h"

namespace platform {

class FolderAssets : public engine::Assets {
 public:
  /// The folder "assets" beside the running program.
  static std::filesystem::path defaultFolder();

  explicit FolderAssets(std::filesystem::path folder = defaultFolder())
      : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }

  bool exists(const std::string& path) const override;
  std::string read(const std::string& path) const override;

 private:
  std::filesystem::path folder_;
};

}  // namespace platform
