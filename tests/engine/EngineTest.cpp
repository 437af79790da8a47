/*
 * Checks the order in which an engine runs scene objects, delays and timers. Probes and noted
 * callbacks append to the list of calls, which the tests compare after driving the frames by hand.
 */
#include <gmock/gmock.h>

#include "tests/support/FakeWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct EngineTest : testing::Test {
  tests::FakeWorld world;
  // Must stay below the world that makes it, since members are constructed in the order of their
  // declaration.
  Engine engine = world.makeEngine();
  std::vector<std::string> calls;

  Callback note(const std::string& call) {
    return [this, call] { calls.push_back(call); };
  }
};

struct Probe : SceneObject {
  Probe(EngineTest& test, std::string name) : test(test), name(std::move(name)) {}
  void onCreate() override { test.calls.push_back("create " + name); }
  void onStart() override { test.calls.push_back("start " + name); }
  void onFrame() override { test.calls.push_back("frame " + name); }

  EngineTest& test;
  std::string name;
};

TEST_F(EngineTest, EveryObjectIsCreatedBeforeAnyStarts) {
  engine.scene.add<Probe>("a", *this, "a");
  Probe& second = engine.scene.add<Probe>("b", *this, "b");
  engine.scene.begin();
  // Destroyed before the first frame, b has a start in the expected list but no frame.
  second.destroy();
  engine.runFrame(0.1);
  EXPECT_THAT(calls, ElementsAre("create a", "create b", "start a", "start b", "frame a"));
}

TEST_F(EngineTest, DelaysRunInOrderAndEndWithTheirOwner) {
  Delays kept;
  auto dropped = std::make_unique<Delays>();
  kept.after(2, note("late"));
  dropped->after(1.5, note("dropped"));
  kept.after(1, [&] {
    calls.push_back("early");
    // This removes the owner of the delay due at 1.5, which must then not run, although the single
    // frame of 5 seconds passes both times.
    dropped.reset();
  });
  EXPECT_DOUBLE_EQ(engine.idleSeconds(), 1);
  engine.runFrame(5);
  EXPECT_THAT(calls, ElementsAre("early", "late"));
  EXPECT_EQ(engine.idleSeconds(), kNever);
}

TEST_F(EngineTest, ATimerKeepsItsBeatButDoesNotCatchUpAfterASleep) {
  Delays timer;
  timer.every(0.5, note("tick"));
  for (int frame = 0; frame < 60; ++frame) engine.runFrame(1.0 / 60);
  // Sixty frames make about one second, so the beat of 0.5 has come twice. The 100 seconds below
  // add one call, not 200.
  EXPECT_EQ(calls.size(), 2u);
  engine.runFrame(100);
  EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
}  // namespace engine
