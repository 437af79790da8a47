// The commands that follow `expect`.

#include <algorithm>

#include "app/AppConfig.h"
#include "platform/headless/Failure.h"
#include "platform/headless/ObjectPath.h"
#include "platform/headless/Reach.h"
#include "platform/headless/Screens.h"
#include "platform/headless/script/Commands.h"

namespace headless {
namespace {

/// Longer than any level takes to report a win.
constexpr double kSecondsToWin = 15;
// This applies to each axis by itself, so 100.005 passes for 100 and 100.02 fails.
constexpr float kTolerance = 0.01f;

// The other two forms report in the same shape, subject and expected value first and then the
// value found. With subject "keys", 3 expected and 2 found, the Failure gets "keys 3" and "2".
void compare(const std::string& subject, const std::string& expected, const std::string& got) {
  if (expected != got) throw Failure(subject + ' ' + expected, got);
}

void compare(const std::string& subject, int expected, int got) {
  compare(subject, std::to_string(expected), std::to_string(got));
}

// The test is written as "close" and then negated, so a coordinate that is not a number fails too,
// since each comparison with it is false.
void compare(const std::string& subject, Vec2 expected, Vec2 got) {
  const Vec2 error = expected - got;
  const bool close = std::abs(error.x) <= kTolerance && std::abs(error.y) <= kTolerance;
  if (!close) throw Failure(subject + ' ' + toText(expected), toText(got));
}

// An empty list reads "none" instead of an empty string. `expect sounds` without names therefore
// matches silence, and a report never ends in a blank.
std::string listOf(const std::vector<std::string>& items, const char* separator) {
  std::string list;
  for (const std::string& item : items) list += (list.empty() ? "" : separator) + item;
  return items.empty() ? "none" : list;
}

// Exactly one win passes. A second one is a failure of its own, tested first so that it is not
// taken for a pass. The sounds in the last message are those since the latest `expect sounds`,
// which empties the list.
void wonNow(Player& player, Words&) {
  const int finishes = player.session.finishes();
  if (finishes > 1) throw Failure("one win", std::to_string(finishes));
  if (finishes == 1) return;
  throw Failure("a win", "none (sounds: " + listOf(player.session.audio.effects, " ") + ")");
}

void notWonYet(Player& player, Words&) {
  if (player.session.finishes() > 0) throw Failure("no win", "a win");
}

// The wait comes before the count, so a win that is reported late still passes, and a second
// report during the wait fails.
void won(Player& player, Words& words) {
  player.session.wait(kSecondsToWin);
  wonNow(player, words);
}

// The wait is what makes this stronger than `not-won-yet`: a win that was already on its way when
// the command ran is also caught.
void notWon(Player& player, Words& words) {
  player.session.wait(kSecondsToWin);
  notWonYet(player, words);
}

// Order and repeats count: "a b" matches neither "b a" nor "a b b". Names are taken to the end of
// the line, so nothing can follow them.
void sounds(Player& player, Words& words) {
  std::vector<std::string> names;
  while (!words.empty()) names.push_back(words.word("a sound"));
  // Taking the list also empties it, so the next `expect sounds` sees only what was played after
  // this one, even where both stand in the same level.
  const std::vector<std::string> played = std::exchange(player.session.audio.effects, {});
  compare("sounds", listOf(names, " "), listOf(played, " "));
}

// whyInvisible gives a reason or nothing, and the reason completes the message after "it".
void visible(Player&, Words& words) {
  const Ref<Object> object = words.object();
  if (const auto reason = whyInvisible(*object)) {
    throw Failure(pathOf(*object) + " visible", "it " + *reason);
  }
}

// Takes the path as a plain word and asks first whether the object exists. Without that step, a
// removed object or a misspelt path could not be told from a hidden one.
void hidden(Player&, Words& words) {
  const std::string path = words.word("an object");
  if (!objectExists(path)) {
    throw Failure(path + " hidden", "no such object (`expect gone` is for what was removed)");
  }
  const Ref<Object> object = findObject(path);
  if (whyInvisible(*object)) return;
  throw Failure(pathOf(*object) + " hidden",
                "it visible around " + toText(object->rootBounds().centre()));
}

// The path stays a plain word because absence is the result that passes. A misspelt path passes as
// well, so a script does well to expect the object visible beforehand.
void gone(Player&, Words& words) {
  const std::string path = words.word("an object");
  if (objectExists(path)) throw Failure(path + " gone", "it still there");
}

// The point that pointOn gives is dropped. The command passes unless the look-up or pointOn
// throws.
void reachable(Player&, Words& words) {
  pointOn(*words.object());
}

// reachablePoint gives an optional, so that finding no point is an ordinary result here, and a
// point that is found goes into the message.
void unreachable(Player&, Words& words) {
  const Ref<Object> object = words.object();
  if (const auto point = reachablePoint(*object)) {
    throw Failure(pathOf(*object) + " out of reach", "a touch on it at " + toText(*point));
  }
}

void text(Player&, Words& words) {
  const Ref<Object> object = words.object();
  const auto field = object.as<toolkit::TextField>();
  if (!field) throw Failure("a text field", pathOf(*object) + ", which is none");
  // Both sides are put in quotes, so that an empty text or one with blanks at its ends can be seen
  // in the report.
  compare(pathOf(*field) + " to read", inQuotes(words.text()), inQuotes(field->text()));
}

// The position is in the coordinates of the object's parent, not of the screen, so these numbers
// differ from those that `tap at` takes.
void at(Player&, Words& words) {
  const Ref<Object> object = words.object();
  compare(pathOf(*object) + " at", words.point(), object->position());
}

void scale(Player&, Words& words) {
  const Ref<Object> object = words.object();
  const float across = words.number();
  // One number stands for both axes: "2" expects (2, 2), while "2 0.5" expects (2, 0.5). The
  // numbers are read in statements of their own to keep them in that order.
  const float upright = words.empty() ? across : words.number();
  compare(pathOf(*object) + " at scale", Vec2{across, upright}, object->scale());
}

void page(Player&, Words& words) {
  const Ref<Object> object = words.object();
  const std::string name = words.word("a controller");
  const auto component = object.as<Component>();
  // An object that is no Component ends up as a null controller, so it fails with the same message
  // as a Component that lacks the named one.
  const auto controller = component ? component->controller(name) : nullptr;
  if (!controller) throw Failure("a controller " + name + " in " + pathOf(*object), "none");
  compare(name + " of " + pathOf(*object) + " on page", words.integer(), controller->page());
}

// Ends the current frame and then lets one second pass. The result of the wait tells whether a
// frame had to be drawn in that time.
void still(Player& player, Words&) {
  player.session.game().endFrame();
  if (player.session.wait(1)) throw Failure("a still screen", "a frame to draw");
}

void textsFit(Player& player, Words&) {
  const std::vector<std::string> problems = player.camera.textProblems();
  if (!problems.empty()) throw Failure("every text to fit", listOf(problems, "; "));
}

void keys(Player&, Words& words) {
  compare("keys", words.integer(), app::AppConfig::myPlayer.keys());
}

// The level is compared as text so that "none" can stand beside numbers. It must be spelt plainly:
// "07" does not match level 7.
void levelOpen(Player& player, Words& words) {
  const std::optional<int> number = player.session.levelNumber();
  compare("level", words.word("a level or none"), number ? std::to_string(*number) : "none");
}

void state(Player&, Words& words) {
  const int number = words.integer();
  // The number is checked before AppConfig is asked about it, so a wrong level is reported as such
  // and not as a wrong state.
  checkLevelNumber(number);
  compare("level " + std::to_string(number) + " in state", words.integer(),
          app::AppConfig::getLevelState(number));
}

/// Reads the save itself, as the next run would.
void stored(Player& player, Words& words) {
  // The frame is ended before the save is opened, so that what is written at the end of a frame
  // can be found in it.
  player.session.game().endFrame();
  const engine::Store saved(player.session.saveSlot, player.session.system);
  const std::string key = words.word("a key");
  // A whole number is turned into text, so a script writes "5" in quotes whether the key holds the
  // number 5 or the text 5.
  const std::string value =
      saved.hasInteger(key) ? std::to_string(saved.integer(key)) : saved.text(key);
  compare(key + " to hold", inQuotes(words.text()), inQuotes(value));
}

// Counts lines, not occurrences: a line that holds the part twice counts once. Without TIMES one
// line or more will do. With TIMES the count must be exact, so 0 demands that there is no such
// line.
void logged(Player& player, Words& words) {
  const std::string part = words.text();
  const std::vector<std::string>& lines = player.session.system.logLines;
  const auto count = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(part) != std::string::npos;
  });
  if (!words.empty()) {
    compare("the log's lines with " + inQuotes(part) + " to number", words.count(),
            static_cast<int>(count));
  } else if (count == 0) {
    throw Failure("a line with " + inQuotes(part) + " in the log", "none");
  }
}

// Each entry has the command's name, the words it takes and its function. The second column must
// be kept in step with what the function reads: brackets mark what may be left out, and bars
// separate choices.
constexpr Command kExpectations[] = {
    {"won", "", won},
    {"not-won", "", notWon},
    {"won-now", "", wonNow},
    {"not-won-yet", "", notWonYet},
    {"sounds", "[NAME...]", sounds},
    {"visible", "OBJECT", visible},
    {"hidden", "OBJECT", hidden},
    {"gone", "OBJECT", gone},
    {"reachable", "OBJECT", reachable},
    {"unreachable", "OBJECT", unreachable},
    {"text", "OBJECT \"TEXT\"", text},
    {"at", "OBJECT X Y", at},
    {"scale", "OBJECT S [SY]", scale},
    {"page", "OBJECT CONTROLLER N", page},
    {"still", "", still},
    {"texts-fit", "", textsFit},
    {"keys", "N", keys},
    {"level", "N|none", levelOpen},
    {"state", "LEVEL S", state},
    {"stored", "KEY \"TEXT\"", stored},
    {"log", "\"TEXT\" [TIMES]", logged},
};

}  // namespace

// The span points into a table that lives as long as the program, so it can be kept.
std::span<const Command> expectations() {
  return kExpectations;
}

}  // namespace headless
