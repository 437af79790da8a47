#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/Session.h"

namespace platform {
class CairoCanvas;
}

namespace headless {

/// Looks at the screen with the real fonts and pictures. It costs nothing until it is first used,
/// and can serve many sessions.
class Camera {
 public:
  explicit Camera(std::filesystem::path assetFolder);
  ~Camera();

  /// Writes a PNG of the root's size, and makes its folder if need be.
  void shoot(platform::Game& game, const std::filesystem::path& file);
  /// One line for each shown text that is too long for its box or that the fonts cannot set.
  std::vector<std::string> textProblems();

 private:
  platform::CairoCanvas& canvas();

  platform::FolderAssets assets_;
  std::unique_ptr<platform::CairoCanvas> canvas_;
};

}  // namespace headless
