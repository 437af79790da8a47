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
  store.commit();
  EXPECT_EQ(world.writes, 1);

  const Store reloaded(world, world);
  EXPECT_EQ(reloaded.text("name"), "钥匙 \"key\"");
  EXPECT_EQ(reloaded.integer("count"), -3);
  EXPECT_FALSE(reloaded.has("other"));
}

TEST(StoreTest, AFailingDiskIsLoggedOnceAndTriedAgain) {
  tests::FakeWorld world;
  Store store(world, world);
  for (const int value : {1, 2, 3}) {
    world.diskIsWritable = value == 3;
    store.setInteger("count", value);
    store.commit();
  }
  EXPECT_EQ(world.logLines.size(), 1u);
  EXPECT_EQ(Store(world, world).integer("count"), 3);
}

TEST(StoreTest, AnUnreadableSaveIsSetAside) {
  for (const std::string damaged : {"", "{\"a\": \"b", "[1]", "\xff\xfe"}) {
    tests::FakeWorld world;
    world.save = damaged;
    const Store store(world, world);
    EXPECT_THAT(world.savesSetAside, testing::ElementsAre(damaged));
  }
}

TEST(StoreTest, AnUnreadableSaveThatCannotBeMovedIsNeverOverwritten) {
  tests::FakeWorld world;
  world.save = "{";
  world.diskIsWritable = false;
  Store store(world, world);
  store.setInteger("count", 1);
  store.commit();
  EXPECT_EQ(world.writes, 0);
}

}  // namespace
}  // namespace engine
