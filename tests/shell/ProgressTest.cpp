/*
 * Checks the exact JSON in which progress is stored, that it comes back unchanged, and how damaged
 * or absent values are mended at a start. The first functions build the expected text by hand,
 * apart from the game's own writer, so that a change of the stored form shows. The tests then
 * change or damage values, start the session again and compare the store with that text.
 */
#include "app/DayHelper.h"
#include "app/Prefs.h"
#include "app/TaskHelp.h"
#include "tests/shell/ShellTest.h"

namespace tests {
namespace {

using app::Prefs;
using ProgressTest = ShellTest;

// Puts a comma before every row and then cuts off the first. The range must not be empty, as
// substr(1) throws on an empty string, and row has to return a std::string for the comma to be
// joined to it.
template <class Row>
std::string listOf(int first, int last, Row row) {
  std::string list;
  for (int number = first; number <= last; ++number) list += ',' + row(number);
  return '[' + list.substr(1) + ']';
}

/// One character for each of the first levels: its state, or 'T' for passed with the tip paid.
std::string levels(const std::string& states) {
  // Levels past the end of the string get state 0: "T1" makes level 1 passed with its tip paid,
  // level 2 current, and 3 to 100 untouched.
  return listOf(1, 100, [&](int level) {
    const char state = level <= std::ssize(states) ? states[level - 1] : '0';
    return R"({"index":)" + std::to_string(level) + R"(,"state":)" + (state == 'T' ? '2' : state) +
           R"(,"tipshowed":)" + (state == 'T' ? "true}" : "false}");
  });
}

// At most one of the ten tasks is finished; 0 matches none and gives the list of a first start.
// The id is stored as text, unlike the numbers of levels and days.
std::string tasks(int finished) {
  return listOf(1, 10, [&](int task) {
    return R"({"taskid":")" + std::to_string(task) + R"(","isFinished":)" +
           (task == finished ? "true}" : "false}");
  });
}

// Days count from 0, so days(3) has days 0, 1 and 2 checked.
std::string days(int signedDays) {
  return listOf(0, 29, [&](int day) {
    return R"({"dayindex":)" + std::to_string(day) + R"(,"ischecked":)" +
           (day < signedDays ? "true}" : "false}");
  });
}

// Changes the first occurrence only, and throws if there is none.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

std::string cutBefore(const std::string& text, const std::string& part) {
  return text.substr(0, text.find(part));
}

TEST_F(ProgressTest, AFirstStartStoresTheExactForms) {
  session.launch();
  EXPECT_EQ(store().text("Inited"), "Inited");
  EXPECT_EQ(store().text("PlayerData"), R"({"keys":5,"tili":100})");
  EXPECT_EQ(store().text("LevelStatePrefs"), levels("1"));
  EXPECT_EQ(store().text("TaskInfoPrefs"), tasks(0));
  EXPECT_EQ(store().text("QianDaoInfo"), days(0));
  EXPECT_TRUE(store().hasInteger("isNewUserGiftGet"));
  EXPECT_EQ(store().integer("isNewUserGiftGet"), 0);
  EXPECT_FALSE(store().has("Level51Passed"));
}

TEST_F(ProgressTest, EveryChangeIsStoredAndComesBackUntouched) {
  session.launch();
  AppConfig::addKeys(-2);
  AppConfig::setLevelState(1, app::Passed);
  AppConfig::setLevelState(2, app::Current);
  AppConfig::markTipPaid(1);
  app::TaskHelp::FinishTask("3");
  // "03" is not the id of a task: it must neither add a row nor finish another one.
  app::TaskHelp::FinishTask("03");
  app::DayHelper::signIn(0);
  // The frame carries the changes to the save slot, which is copied next.
  session.runFrame();
  const std::optional<std::string> save = session.saveSlot.saved;

  session.launch();
  // Starting on a sound save must leave it exactly as it was, with nothing set anew or mended.
  EXPECT_EQ(session.saveSlot.saved, save);
  EXPECT_EQ(Prefs::PlayerData.get(), R"({"keys":3,"tili":100})");
  EXPECT_EQ(Prefs::LevelStatePrefs.get(), levels("T1"));
  EXPECT_EQ(Prefs::TaskInfoPrefs.get(), tasks(3));
  EXPECT_EQ(Prefs::QianDaoInfo.get(), days(1));
  EXPECT_EQ(AppConfig::myPlayer.keys(), 3);
  EXPECT_EQ(AppConfig::getLevelMax(), 2);
}

TEST_F(ProgressTest, ADamagedValueKeepsWhatIsSoundAndIsSetAside) {
  // Levels 1 to 4 are passed, 2 with its tip paid, and 5 is current. Cut inside row 4, rows 1 to 3
  // survive and level 4 becomes the current one. A state of 7 on level 5 is dropped, and as the
  // first level not passed it is current again. A broken "true" costs level 2 its tip but not its
  // state. Rows for level 101, or for level 1 a second time, are ignored.
  const std::string played = levels("2T221");
  // What a fault in either field falls back to. A 42 followed by a comma is whole and is kept, but
  // a 4 at the very end may be the start of a longer number and is not. 4294967297 would wrap to 1
  // in 32 bits, so it is refused, as is a 7 given as text.
  const std::string first = R"({"keys":5,"tili":100})";
  const struct {
    std::string key, damaged, mended;
  } cases[] = {
      {"PlayerData", "", first},
      {"PlayerData", "null", first},
      {"PlayerData", R"({"keys":42,"ti)", R"({"keys":42,"tili":100})"},
      {"PlayerData", R"({"keys":4)", first},
      {"PlayerData", R"({"keys":-3,"tili":7})", R"({"keys":5,"tili":7})"},
      {"PlayerData", R"({"keys":4294967297,"tili":"7"})", first},
      {"LevelStatePrefs", "[1,[],null]", levels("1")},
      {"LevelStatePrefs", cutBefore(played, R"(ex":4)"), levels("2T21")},
      {"LevelStatePrefs", cutBefore(played, R"(,{"index":9,)") + "]", played},
      {"LevelStatePrefs", replaced(played, R"("state":1)", R"("state":7)"), played},
      {"LevelStatePrefs", replaced(played, "true", "t?ue"), levels("22221")},
      {"LevelStatePrefs", replaced(played, "]", R"(,{"index":101,"state":2}])"), played},
      {"LevelStatePrefs", replaced(played, "]", R"(,{"index":1,"state":0}])"), played},
      {"TaskInfoPrefs", cutBefore(tasks(2), R"("4")"), tasks(2)},
      {"TaskInfoPrefs", R"([{"taskid":"x"},{"taskid":"7","isFinished":true}])", tasks(7)},
      {"QianDaoInfo", "[]", days(0)},
      {"QianDaoInfo", cutBefore(days(9), R"(:3,)"), days(3)},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.key + " = " + one.damaged.substr(0, 200));
    // Every case begins with a first start, so its copy is always number 1.
    session.saveSlot.saved.reset();
    session.launch();
    store().setText(one.key, one.damaged);

    session.start();
    EXPECT_EQ(store().text(one.key), one.mended);
    // Asked separately because one damaged value is empty: its copy must exist, not merely read as
    // empty.
    EXPECT_TRUE(store().has(one.key + ".damaged1"));
    EXPECT_EQ(store().text(one.key + ".damaged1"), one.damaged);
    EXPECT_THAT(takeLog("The stored "), ElementsAre(HasSubstr(one.key + " is damaged")));
  }
}

TEST_F(ProgressTest, ADamagedTimeOrGiftFlagStartsAnewAndNoCopyIsOverwritten) {
  session.launch();
  int copy = 0;
  // A negative time, one with a letter, one with eleven digits and an empty one. The save is kept
  // from round to round, so the copies are numbered 1 to 4.
  for (const char* damaged : {"-5", "12x", "99999999999", ""}) {
    Prefs::QianDaoLastTime.set(damaged);
    Prefs::isNewUserGiftGet.set(7);
    session.start();
    EXPECT_THAT(Prefs::QianDaoLastTime.get(), testing::MatchesRegex("[0-9]{10}"));
    EXPECT_TRUE(app::DayHelper::aNewDay());
    EXPECT_EQ(Prefs::isNewUserGiftGet.get(), 0);
    EXPECT_EQ(store().text("QianDaoLastTime.damaged" + std::to_string(++copy)), damaged);
  }
  EXPECT_EQ(store().text("QianDaoLastTime.damaged1"), "-5");
  EXPECT_EQ(store().text("isNewUserGiftGet.damaged1"), "7");
}

TEST_F(ProgressTest, MissingValuesCostNothingElseNotEvenTheMarkOfAFirstStart) {
  // The mark Inited is absent although there is progress. Taking this for a first start would put
  // the 42 keys back to 5.
  session.saveSlot.saved = R"({"PlayerData": "{\"keys\":42,\"tili\":100}"})";
  session.start();
  EXPECT_EQ(AppConfig::myPlayer.keys(), 42);
  EXPECT_EQ(Prefs::Inited.get(), "Inited");
  EXPECT_EQ(Prefs::LevelStatePrefs.get(), levels("1"));
  EXPECT_THAT(takeLog("The stored "), testing::Contains(HasSubstr("QianDaoInfo is missing")));
}

TEST_F(ProgressTest, KeysDoNotWrapAround) {
  session.launch();
  AppConfig::myPlayer.setKeys(2147483646);
  // 2147483646 + 5 does not fit into 32 bits, so the sum stops at the largest int.
  AppConfig::addKeys(5);
  EXPECT_EQ(AppConfig::myPlayer.keys(), 2147483647);
}

TEST(Player, EverySetTellsTheSubscribersInOrderUntilTheyLetGo) {
  app::Player player;
  // Declared before the subscriptions, whose callbacks refer to it, so that it outlives them.
  std::string told;
  auto first = player.playerKeysChangeEventHandler.subscribe([&] { told += 'a'; });
  const auto second = player.playerKeysChangeEventHandler.subscribe([&] { told += 'b'; });
  const auto stamina = player.playerTiliChangeEventHandler.subscribe([&] { told += 't'; });
  // Setting the value it already has still tells both: "ab". Without the first, the next set adds
  // "b", and the stamina adds "t".
  player.setKeys(player.keys());
  first.reset();
  player.setKeys(1);
  player.setTili(1);
  EXPECT_EQ(told, "abbt");
}

}  // namespace
}  // namespace tests
