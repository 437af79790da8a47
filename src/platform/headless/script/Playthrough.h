#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/script/Commands.h"
#include "platform/headless/script/Script.h"

namespace headless {

/// Plays the whole game in one run as a player would, without `open` and without a skip. Each
/// level's moves come from the first case of its script. Every step can throw a Failure.
class Playthrough {
 public:
  Playthrough(Player& player, std::filesystem::path levelScripts, Language language)
      : player_(player), levelScripts_(std::move(levelScripts)), language_(language) {}

  /// From a fresh install to the grid.
  void begin();
  void winLevelAt(int position);
  /// From the last win panel to the more-games page.
  void end();

  /// The script and line that were being followed last.
  const std::string& place() const { return place_; }

 private:
  /// What a case does between one `open` and the next.
  struct Visit {
    int level = 0;
    int lineNumber = 0;
    std::uint32_t seed = 0;
    std::vector<Line> moves;
  };

  std::vector<Visit> visitsOf(const Case& solution);
  void play(const Case& solution, const Visit& visit);
  void enter(int level);
  void leaveWinPanel();
  void press(const std::string& path);

  Player& player_;
  std::filesystem::path levelScripts_;
  Language language_;
  std::string place_ = "playthrough";
  std::map<int, int> timesPlayed_;
};

}  // namespace headless
