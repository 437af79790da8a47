/*
 * Checks how a Store keeps texts and integers, writes them as JSON and copes with a save it cannot
 * read. A FakeWorld is passed as both constructor arguments, so its save, write count and log show
 * what the store did. Setting a value writes nothing; commit does, and a second Store over the
 * same world reads the result back.
 */
#include <gmock/gmock.h>

#include "tests/support/FakeWorld.h"

namespace engine {
namespace {

TEST(StoreTest, ChangesAreSavedTogetherAndOnlyOnce) {
  tests::FakeWorld world;
  Store store(world, world);
  store.setText("name", "钥匙 \"key\"");
  store.setInteger("count", -3);
  EXPECT_EQ(world.writes, 0);
  store.commit();
  // Nothing has changed since the first commit, so this one must not write.
  store.commit();
  EXPECT_EQ(world.writes, 1);

  const Store reloaded(world, world);
  EXPECT_EQ(reloaded.text("name"), "钥匙 \"key\"");
  EXPECT_EQ(reloaded.integer("count"), -3);
  EXPECT_FALSE(reloaded.has("other"));
}

// Players' saves are in this form, which must never change; each � is U+FFFD.
TEST(StoreTest, TheSaveIsWrittenInItsExactForm) {
  tests::FakeWorld world;
  Store store(world, world);
  store.setText("name", "钥匙 \"key\"");
  // The literal is split because a hex escape takes in the hex digits that follow it: "\xB8b"
  // would be read as one escape. The first two bytes begin a three-byte UTF-8 character that never
  // ends and 0xFF cannot occur in UTF-8, so each of the two places becomes one U+FFFD.
  store.setText("mended",
                "a\xE4\xB8"
                "b\xFF");
  store.setText("PlayerData", R"({"keys":5,"tili":100})");
  store.setText("controls", "\n\t\x01/\\");
  store.setInteger("count", -3);
  store.setInteger("Level1", 2147483647);
  store.commit();
  // Keys come out in byte order, capitals first, whatever the order in which they were set.
  EXPECT_EQ(world.save, R"({
 "Level1": 2147483647,
 "PlayerData": "{\"keys\":5,\"tili\":100}",
 "controls": "\n\t\u0001/\\",
 "count": -3,
 "mended": "a�b�",
 "name": "钥匙 \"key\""
})");
}

TEST(StoreTest, AValueOfAForeignTypeIsKeptAsItsText) {
  tests::FakeWorld world;
  // The key "a" occurs twice and the later -2 wins. 2147483648 is one more than a 32-bit integer
  // holds, so "f" becomes text while 7 stays a number.
  world.save = R"({"a": 1.5, "b": [1, "x\u00e9"], "c": {"d": null}, "e": 18446744073709551615,
                   "f": 2147483648, "g": true, "h": 7, "a": -2})";
  Store store(world, world);
  // The added value gives the commit something to write.
  store.setInteger("z", 0);
  store.commit();
  EXPECT_EQ(world.save, R"({
 "a": -2,
 "b": "[1,\"xé\"]",
 "c": "{\"d\":null}",
 "e": "18446744073709551615",
 "f": "2147483648",
 "g": "true",
 "h": 7,
 "z": 0
})");
}

TEST(StoreTest, AFailingDiskIsLoggedOnceAndTriedAgain) {
  tests::FakeWorld world;
  Store store(world, world);
  // The disk refuses 1 and 2 and accepts 3: two failed commits leave one log line, and the third
  // still writes.
  for (const int value : {1, 2, 3}) {
    world.diskIsWritable = value == 3;
    store.setInteger("count", value);
    store.commit();
  }
  // A failure that the slot learns of later is the same failure.
  store.writeFailed();
  EXPECT_THAT(world.logLines, testing::ElementsAre(
                                  "Progress could not be saved; the game goes on without saving."));
  EXPECT_EQ(Store(world, world).integer("count"), 3);
}

TEST(StoreTest, AnUnreadableSaveIsSetAside) {
  // An empty save, JSON cut off inside a string, valid JSON that is a list instead of an object,
  // and bytes that are not UTF-8. Constructing the store is enough to set each aside.
  for (const std::string damaged : {"", "{\"a\": \"b", "[1]", "\xff\xfe"}) {
    tests::FakeWorld world;
    world.save = damaged;
    const Store store(world, world);
    EXPECT_THAT(world.savesSetAside, testing::ElementsAre(damaged));
  }
}

// Keeping it would stop every save from then on, at every start.
TEST(StoreTest, AnUnreadableSaveWithNoRoomAsideGivesWayToTheNextSave) {
  tests::FakeWorld world;
  // The opening is 7 characters long, hence 4000007 bytes. The log quotes the first 40 of them:
  // those 7 and 33 of the x's.
  world.save = "{\"a\": \"" + std::string(4'000'000, 'x');
  world.roomToSetAside = false;
  Store store(world, world);
  store.setInteger("count", 1);
  store.commit();
  EXPECT_EQ(Store(world, world).integer("count"), 1);
  EXPECT_THAT(world.logLines,
              testing::ElementsAre(R"(The save could not be read, and there is no room to set it )"
                                   R"(aside: the next save replaces it. It held 4000007 bytes, )"
                                   R"(beginning "{\"a\": \")" +
                                   std::string(33, 'x') + R"(".)"));
}

TEST(StoreTest, ASetAsideThatFailsLaterIsLoggedWithWhatItHeld) {
  tests::FakeWorld world;
  // The middle byte is not UTF-8, so it is logged as U+FFFD, but the length counts the 3 bytes as
  // they were stored.
  world.save = "[\xff]";
  Store store(world, world);
  store.setAsideFailed();
  EXPECT_THAT(world.logLines,
              testing::ElementsAre("The save could not be read; it was set aside.",
                                   testing::EndsWith("It held 3 bytes, \"[\uFFFD]\".")));
}

}  // namespace
}  // namespace engine
