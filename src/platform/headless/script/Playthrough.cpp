/*
 * Wins levels by way of the game's own menus, with moves taken from the level scripts and progress
 * checked by the same `expect` commands that scripts use. All steps share one running session and
 * start from the screen that the last one left, so begin comes first, then winLevelAt for one
 * position after another, then end. winLevelAt cuts a script's first case into visits, one for
 * each `open`, and plays those that the run still owes. place_ is set ahead of the steps, so that
 * a Failure can be reported with the line it came from.
 */
#include "platform/headless/script/Playthrough.h"

#include <algorithm>
#include <cstdio>

#include "app/AppConfig.h"
#include "platform/headless/Failure.h"
#include "platform/headless/ObjectPath.h"
#include "platform/headless/Reach.h"

namespace headless {
namespace {

constexpr const char* kStartButton = "main.n131.n113";
constexpr const char* kGrid = "main.n130.n124";
constexpr const char* kMoreGamesPage = "main.n133";
constexpr const char* kBackButton = "frame.n125";
constexpr const char* kYesButton = "dialog.n127.n140";
constexpr const char* kNextButton = "frame.n146.n127.n134";

/// These would be right only on the fresh install that their case starts from.
constexpr std::string_view kLeftOut[] = {"expect sounds", "expect keys", "expect state",
                                         "expect stored", "expect log",  "shot"};

// Compares the start of the line's text as written, so these commands need exactly one blank
// between their words to be recognised.
bool isLeftOut(const Line& line) {
  return std::any_of(std::begin(kLeftOut), std::end(kLeftOut),
                     [&](std::string_view start) { return line.text.starts_with(start); });
}

// Level 7 gives "level007.play". The buffer has room for any int.
std::string scriptName(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "level%03d.play", level);
  return name;
}

}  // namespace

void Playthrough::begin() {
  player_.session.start();
  press(kStartButton);
}

void Playthrough::winLevelAt(int position) {
  const int level = app::AppConfig::levelAt(position);
  place_ = (levelScripts_ / scriptName(level)).string();
  // Taking the first case needs no check, as readScript throws when there is none.
  const Case solution = readScript(place_, language_).front();
  const std::vector<Visit> visits = visitsOf(solution);
  if (visits.empty() || visits.back().level != level) {
    throw Failure("a first case that ends in level " + std::to_string(level), "none");
  }

  // Earlier visits prepare the ground. Only those that this run has not yet made are made now.
  std::map<int, int> timesNeeded;
  for (const Visit& visit : visits) {
    // Say a case opens levels 3, 3 and 5, and this run has played 3 once. The first visit needs 1
    // and is skipped, the second needs 2 and is played, and then 5 is played for the first time.
    // play raises timesPlayed_, so the counts stay in step within the loop.
    if (++timesNeeded[visit.level] > timesPlayed_[visit.level]) play(solution, visit);
  }
  runCommand(player_, "expect won");
  runCommand(player_, "expect level " + std::to_string(level));
}

void Playthrough::end() {
  place_ = "the ending";
  leaveWinPanel();
  player_.session.settle();
  runCommand(player_, "expect level none");
  runCommand(player_, std::string("expect reachable ") + kMoreGamesPage);
  for (int level = 1; level <= app::kLevelCount; ++level) {
    runCommand(player_, "expect state " + std::to_string(level) + " 2");
  }
}

// A `seed` holds for each later `open` until another replaces it, and does not become a move.
// Other lines ahead of the first `open` are dropped, as they belong to no visit.
std::vector<Playthrough::Visit> Playthrough::visitsOf(const Case& solution) {
  std::vector<Visit> visits;
  std::uint32_t seed = VirtualSystem::kFirstSeed;
  for (const Line& line : solution.lines) {
    place_ = solution.place(line.number);
    Words words(line.text);
    if (words.accept("seed")) {
      seed = words.count();
    } else if (words.accept("open")) {
      visits.push_back({words.integer(), line.number, seed, {}});
    } else if (!visits.empty() && !isLeftOut(line)) {
      visits.back().moves.push_back(line);
    }
  }
  return visits;
}

void Playthrough::play(const Case& solution, const Visit& visit) {
  place_ = solution.place(visit.lineNumber);
  // The seed is set before the level is entered, just as it stands ahead of `open` in a script.
  player_.session.system.seed = visit.seed;
  enter(visit.level);
  ++timesPlayed_[visit.level];
  for (const Line& line : visit.moves) {
    place_ = solution.place(line.number);
    runCommand(player_, line.text);
  }
}

void Playthrough::enter(int level) {
  Session& session = player_.session;
  // The moves before may have left fingers down or the device turned, and the presses below need
  // neither.
  player_.hand.liftAll();
  session.turnTo(0);
  session.settle();
  if (session.levelNumber() && session.finishes() > 0) {
    leaveWinPanel();
    // Leaving the win panel may already lead to the wanted level, and then there is nothing to
    // choose in the grid.
    if (session.levelNumber() == level) return;
  }
  if (session.levelNumber()) {
    press(kBackButton);
    press(kYesButton);
  }
  // The level's index counts from 1 and the grid's cells from 0, so index 5 is cell [4].
  const int index = app::AppConfig::getLevelIndex(level) - 1;
  const std::string cell = kGrid + ('[' + std::to_string(index) + ']');
  session.settle();
  player_.hand.scrollTo(*findObject(cell));
  press(cell);
  runCommand(player_, "expect level " + std::to_string(level));
}

void Playthrough::leaveWinPanel() {
  player_.hand.liftAll();
  press(kNextButton);
}

/// Like `open`, a press leaves one frame after it, so that timed moves come out the same.
void Playthrough::press(const std::string& path) {
  // Movement has to end before the object is looked up, or the point could be out of date by the
  // time the finger lands.
  player_.session.settle();
  player_.hand.hold(pointOn(*findObject(path)), 0);
}

}  // namespace headless
