/*
 * Runs each case of a script in a new session, or a whole playthrough in a single one, and turns
 * exceptions into reported failures. The two ways share the camera, the screen size and the score,
 * which finish sums up, so it belongs after the last run.
 */
#include "platform/headless/script/Runner.h"

#include <cstdlib>

#include "app/Records.h"
#include "platform/headless/script/Playthrough.h"

namespace headless {

void Runner::runScript(const std::string& file) {
  try {
    for (const Case& played : readScript(file, language_)) runCase(played);
  } catch (const std::exception& failure) {
    // Only trouble with reading the script arrives here, since runCase catches what its commands
    // throw.
    fail(file, failure);
  }
}

void Runner::runCase(const Case& played) {
  Session session(assetFolder_, language_);
  session.screenSize = screenSize;
  Player player{session, camera_};
  // Starts at the line of the case itself, so that a failure in start() has a place to be reported
  // at.
  int lineNumber = played.lineNumber;
  try {
    session.start();
    for (const Line& line : played.lines) {
      lineNumber = line.number;
      runCommand(player, line.text);
    }
    // Reached only if no line threw, so a case counts once, as passed or as failed.
    ++passed_;
  } catch (const std::exception& failure) {
    fail(played.place(lineNumber), failure);
  }
}

void Runner::runPlaythrough(const std::filesystem::path& levelScripts) {
  Session session(assetFolder_, language_);
  session.screenSize = screenSize;
  Player player{session, camera_};
  Playthrough playthrough(player, levelScripts, language_);
  try {
    playthrough.begin();
    for (int position = 1; position <= app::kLevelCount; ++position) {
      playthrough.winLevelAt(position);
      ++passed_;
    }
    playthrough.end();
    ++passed_;
  } catch (const std::exception& failure) {
    fail(playthrough.place(), failure);
  }
}

void Runner::fail(const std::string& place, const std::exception& failure) {
  ++failed_;
  out_ << place << ": " << failure.what() << std::endl;
}

int Runner::finish() {
  out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
  return failed_ == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace headless
