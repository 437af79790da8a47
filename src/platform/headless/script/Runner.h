#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/headless/script/Commands.h"
#include "platform/headless/script/Script.h"

namespace headless {

/// Runs scripts, reports each failure on a line of its own, and keeps the score.
class Runner {
 public:
  Runner(const std::filesystem::path& assetFolder, Language language, std::ostream& out)
      : assetFolder_(assetFolder), language_(language), out_(out), camera_(assetFolder) {}

  /// The root's size in every session from now on.
  Vec2 screenSize = platform::kDesignSize;

  /// A failure ends its case only.
  void runScript(const std::string& file);
  /// Each level that is won counts as a pass, and so does the ending. A failure ends the run.
  void runPlaythrough(const std::filesystem::path& levelScripts);
  /// Writes the score, and gives the program's exit status.
  int finish();

 private:
  void runCase(const Case& played);
  void fail(const std::string& place, const std::exception& failure);

  std::filesystem::path assetFolder_;
  Language language_;
  std::ostream& out_;
  Camera camera_;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace headless
