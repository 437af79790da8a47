// Every level's test trusts this tool, so it has to be seen to fail.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "app/AppConfig.h"
#include "platform/headless/Failure.h"
#include "platform/headless/Invariants.h"
#include "platform/headless/ObjectPath.h"
#include "platform/headless/script/Commands.h"
#include "ui/frame/LevelBaseLayer.h"

namespace headless {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Optional;

// What one run left behind: its standard output, and its exit status or -1 if it did not exit
// normally, as when a signal ended it.
struct Outcome {
  std::string output;
  int status = 0;
};

// Runs the program through the shell with the input as its standard input. The quotes around END
// keep the shell from expanding $ and backticks in a script; a line that is just END would cut the
// input short. The arguments reach the shell as they are, so a path among them needs its own
// quotes.
Outcome runProgram(const std::string& arguments, const std::string& input = "") {
  const std::string command = "'" PLAYTEST "' " + arguments + " <<'END'\n" + input + "\nEND\n";
  FILE* pipe = popen(command.c_str(), "r");
  Outcome outcome;
  // An int, since a char could not tell the byte 0xFF from EOF.
  for (int character; (character = std::fgetc(pipe)) != EOF;) {
    outcome.output += static_cast<char>(character);
  }
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(PlaytestProgram, AFailureEndsItsCaseOnlyAndSetsTheStatus) {
  // In "rich" the first expectation fails, so the one for 7 keys is not reached or reported.
  // "poor" still runs and passes, and the file that cannot be read counts as the second failure.
  const Outcome outcome = runProgram("- missing.play", R"(case rich
    expect keys 6  # A fresh install has five.
    expect keys 7
    case poor
    expect keys 5)");
  EXPECT_EQ(outcome.output,
            "stdin:2: rich: expected keys 6, got 5\n"
            "missing.play: expected a script, got no file that can be read\n"
            "1 passed, 2 failed\n");
  EXPECT_EQ(outcome.status, 1);
  // A script without a case gives status 1 too, so an empty one cannot pass for a success.
  EXPECT_EQ(runProgram("-", "# Nothing to run.").status, 1);
}

TEST(PlaytestProgram, APrefixKeepsALineToItsLanguage) {
  // There are 5 keys at the start, so the English line holds and the Chinese one does not. Each
  // run shows that the other language's line was skipped.
  const std::string script = "en: expect keys 5\nzh: expect keys 6";
  const Outcome english = runProgram("-", script);
  EXPECT_EQ(english.output, "1 passed, 0 failed\n");
  EXPECT_EQ(english.status, 0);
  EXPECT_THAT(runProgram("--chinese -", script).output, EndsWith("0 passed, 1 failed\n"));
}

TEST(PlaytestProgram, APlaythroughStopsAtALevelWithoutAScript) {
  // The process number keeps runs at the same time out of each other's folder.
  const auto folder = std::filesystem::path(testing::TempDir()) / std::to_string(getpid());
  std::filesystem::create_directories(folder);
  // With only the first script there, level 1 passes and the playthrough fails on looking for
  // level002.play.
  std::filesystem::copy(LEVEL_SCRIPTS "/level001.play", folder);
  const Outcome outcome = runProgram("--playthrough '" + folder.string() + "'");
  std::filesystem::remove_all(folder);
  EXPECT_THAT(outcome.output, HasSubstr("level002.play: expected a script"));
  EXPECT_THAT(outcome.output, EndsWith("1 passed, 1 failed\n"));
  EXPECT_EQ(outcome.status, 1);
}

// Runs script lines in this process, without the program around them, so that a test can also
// reach into the game's objects between two lines.
class Playtest : public testing::Test {
 protected:
  Playtest() { session.start(); }

  // Turns a Failure into its message, so that lines meant to pass and lines meant to fail are
  // checked alike. Any other exception goes through and fails the test.
  std::string failureOf(const std::string& line) {
    try {
      runCommand(player, line);
      return "no failure";
    } catch (const Failure& failure) {
      return failure.what();
    }
  }

  // Members are built in the order of their declaration, and the player takes the other two, so it
  // has to stay last.
  Session session{ASSET_FOLDER};
  Camera camera{ASSET_FOLDER};
  Player player{session, camera};
};

TEST_F(Playtest, FalseOrMalformedLinesFail) {
  // In level 1 the chick n5 is behind the duck n4, and n9 is the cross.
  const std::pair<const char*, const char*> kLines[] = {
      {"dance", "expected a command"},
      {"expect miracles", "expected a command"},
      {"wait soon", "expected a number of seconds, got soon"},
      {"shake twice", "expected the end of the line, got twice"},
      {"open 101", "a level from 1 to 100"},
      {"move by 1 1", "a finger on the screen"},
      {"tap at 720 0", "a point on the screen"},
      {"tap n77", "no n77 in level, which holds"},
      {"tap n5", "covered: touches there go to n4"},
      {"tap frame.n141", "takes no touches"},
      {"tap main.n131.n113", "inside main, which is hidden"},
      {"type n4 \"6\"", "a text input"},
      {"expect won", "expected a win"},
      {"expect sounds right", "got none"},
      {"expect visible n9", "n9 visible"},
      {"expect hidden n4", "n4 hidden"},
      {"expect hidden n77", "no such object"},
      {"expect gone n4", "still there"},
      {"expect unreachable n4", "out of reach"},
      {"expect text frame.n140 \"2\"", "got \"1\""},
      {"expect at n4 0 0", "n4 at 0 0"},
      {"expect scale n4 1.02", "got 1 1"},
      {"expect page main.n130.n124[1] c1 2", "got 0"},
      {"expect still", "a frame to draw"},
      {"expect level none", "got 1"},
      {"expect state 2 1", "got 0"},
      {"expect stored isNewUserGiftGet \"1\"", "got \"0\""},
      {"expect log \"level finished\"", "got none"},
      {"expect log \"level started\" 0", "to number 0"},
  };
  for (const auto& [line, message] : kLines) {
    // Opened afresh for each line, so that what one line did before it failed cannot change the
    // outcome of the next.
    session.openLevel(1);
    EXPECT_THAT(failureOf(line), HasSubstr(message)) << line;
  }
}

TEST_F(Playtest, ATapFindsWhatCanBeTouchedOrSaysWhyNot) {
  session.openLevel(1);
  const Ref<Object> duck = findObject("n4");
  // Part of the duck is now past the left edge, yet the tap has to find a point on it that can be
  // touched. At -900, further down, none is left.
  duck->setPosition({-duck->size().x / 4, 600});
  EXPECT_EQ(failureOf("tap n4"), "no failure");
  // The sound shows that the touch had its effect in the level and was not merely sent.
  EXPECT_EQ(failureOf("expect sounds wrong"), "no failure");
  duck->setTouchable(false);
  EXPECT_THAT(failureOf("tap n4"), EndsWith("untouchable"));
  duck->setPosition({-900, 600});
  EXPECT_THAT(failureOf("tap n4"), HasSubstr("off the screen"));
}

TEST_F(Playtest, ACellMustBeScrolledIntoView) {
  // Leads from the start page to the level grid, whose cells count from 0: [99] is the hundredth
  // and starts out of view.
  player.hand.tap(*findObject("main.n131.n113"));
  session.settle();
  EXPECT_THAT(failureOf("tap main.n130.n124[99]"), EndsWith("scrolled out of main.n130.n124"));
  EXPECT_EQ(failureOf("scroll to main.n130.n124[99]"), "no failure");
  EXPECT_EQ(failureOf("tap main.n130.n124[99]"), "no failure");
}

TEST_F(Playtest, TextsThatCannotBeSetAreFound) {
  session.openLevel(1);
  const auto question = findObject("frame.n141").as<toolkit::TextField>();
  // Far more letters than the field can hold.
  question->setText(std::string(2000, 'w'));
  EXPECT_THAT(failureOf("expect texts-fit"), HasSubstr("frame.n141 too small"));
  // An Egyptian hieroglyph, for which the game's fonts have no glyph.
  question->setText("\U00013000");
  EXPECT_THAT(failureOf("expect texts-fit"), HasSubstr("frame.n141 without glyphs"));
}

TEST_F(Playtest, BrokenInvariantsAreFound) {
  session.openLevel(1);
  // One win is in order: the invariants are created after it and find nothing to report.
  UIQuorvex::UI_LevelBaseLayer::Instance->Win();
  Invariants invariants(session);
  EXPECT_EQ(invariants.violation(), std::nullopt);
  EXPECT_EQ(failureOf("expect not-won"), "expected no win, got a win");

  // Writing the analytics line by hand is enough to count as another finish, since wins are
  // counted from the log.
  session.system.log("analytics: level finished 1");
  EXPECT_THAT(invariants.violation(), Optional(HasSubstr("second finish")));
  EXPECT_EQ(failureOf("expect won"), "expected one win, got 2");

  app::AppConfig::setLevelState(1, app::Current);
  EXPECT_THAT(invariants.violation(), Optional(HasSubstr("no longer passed")));
  // This frame comes on top of the one that is already open, which makes two.
  UIQuorvex::UI_LevelBaseLayer::CreateInstance()->ShowUI();
  EXPECT_THAT(invariants.violation(), Optional(HasSubstr("2 level frames")));
  session.openLevel(1);
  // Taking 100 from the 5 keys of a first start leaves -95: addKeys does not stop at zero, and the
  // fuzz command has to notice.
  app::AppConfig::addKeys(-100);
  EXPECT_THAT(failureOf("fuzz 1 1"), EndsWith("-95 keys"));
}

}  // namespace
}  // namespace headless
