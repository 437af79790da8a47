/*
 * Compares a running session with what was remembered of it. The constructor takes a first
 * snapshot of the passed levels; violation() then goes through its checks in order and stops at
 * the first that fails. The read position carries over between calls, so the log must only grow
 * meanwhile.
 */
#include "platform/headless/Invariants.h"

#include "app/AppConfig.h"
#include "platform/headless/Screens.h"

namespace headless {

Invariants::Invariants(const Session& session)
    : log_(session.system.logLines), passed_(app::kLevelCount) {
  lostLevel();
}

std::optional<std::string> Invariants::violation() {
  const int keys = app::AppConfig::myPlayer.keys();
  if (keys < 0) return std::to_string(keys) + " keys";
  if (shownFrameCount() > 1) return std::to_string(shownFrameCount()) + " level frames at once";
  if (finishedTwice()) return "a second finish in one opening";
  if (const auto lost = lostLevel()) return "level " + std::to_string(*lost) + " no longer passed";
  return std::nullopt;
}

bool Invariants::finishedTwice() {
  while (linesRead_ < log_.size()) {
    const std::string& line = log_[linesRead_++];
    if (line.starts_with(kLevelStarted)) finishes_ = 0;
    if (line.starts_with(kLevelFinished) && ++finishes_ > 1) return true;
  }
  return false;
}

std::optional<int> Invariants::lostLevel() {
  for (std::size_t index = 0; index < passed_.size(); ++index) {
    const int number = static_cast<int>(index) + 1;
    const bool passed = app::AppConfig::getLevelState(number) == app::Passed;
    // Returns before the snapshot is updated, so a lost level is reported again by the next call
    // that gets this far.
    if (passed_[index] && !passed) return number;
    passed_[index] = passed;
  }
  return std::nullopt;
}

}  // namespace headless
