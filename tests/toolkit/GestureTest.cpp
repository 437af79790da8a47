/*
 * Plays touches on the table's m_piece and compares the order in which a gesture notes its begin,
 * action and end. The cases of a test share one gesture, so each takes the notes away as it ends.
 * Time passes only through wait, which the long presses need and the swipes do not.
 */
#include "tests/toolkit/Bench.h"
#include "toolkit/input/LongPress.h"
#include "toolkit/input/Swipe.h"

namespace toolkit {
namespace {

struct GestureTest : OnBench {
  template <class G>
  G& watch() {
    G& gesture = table->m_piece->addGesture<G>();
    gesture.onBegin.add(note("begin"));
    gesture.onAction.add(note("action"));
    gesture.onEnd.add(note("end"));
    return gesture;
  }
};

TEST_F(GestureTest, LongPress) {
  const struct {
    double seconds;
    float strays;
    std::vector<std::string> fired;
  } cases[] = {
      {1.48, 0, {}},
      {1.5, 50, {"begin", "action", "end"}},
      {3.6, 0, {"begin", "action", "action", "action", "end"}},
      {3.6, 51, {}},
  };
  watch<LongPress>();
  // The first action comes at 1.5 s and two more follow by 3.6 s. Straying by 50 is allowed, while
  // 51 leaves the press without a note.
  for (const auto& press : cases) {
    touches.down(0, {100, 100});
    touches.move(0, {100 + press.strays, 100});
    wait(press.seconds);
    touches.up(0);
    wait(2);
    EXPECT_EQ(takeNotes(), press.fired) << press.seconds << " s, " << press.strays << " px";
  }
}

TEST_F(GestureTest, ALongPressGoesQuietWhenItsObjectGoesUntouchable) {
  watch<LongPress>();
  touches.down(0, {100, 100});
  wait(2);
  // Set on the parent, yet it silences the piece's gesture: no further action, and no end at the
  // lift.
  table->setTouchable(false);
  wait(2);
  touches.up(0);
  EXPECT_THAT(notes, ElementsAre("begin", "action"));
}

TEST_F(GestureTest, Swipe) {
  const struct {
    float step;
    int steps;
    float actionDistance;
    std::vector<std::string> fired;
  } cases[] = {
      {9, 40, 200, {}},
      {10, 20, 200, {"begin", "end"}},
      {-10, 21, 200, {"begin", "end", "action"}},
      {50, 3, 119, {"begin", "end", "action"}},
  };
  Swipe& swipe = watch<Swipe>();
  // The size of a step decides whether a swipe begins: 40 steps of 9 cover 360 and note nothing,
  // while 20 steps of 10 begin one. The action needs more than actionDistance, so 200 falls short
  // and 210 passes, and it is noted after the end.
  for (const auto& move : cases) {
    swipe.actionDistance = move.actionDistance;
    touches.down(0, {100, 100});
    for (int i = 1; i <= move.steps; ++i) touches.move(0, {100, 100 + i * move.step});
    touches.up(0);
    EXPECT_EQ(takeNotes(), move.fired) << move.steps << " steps of " << move.step;
  }
}

TEST_F(GestureTest, ASecondFingerCancelsASwipe) {
  watch<Swipe>();
  touches.down(0, {100, 100});
  touches.down(1, {110, 100});
  touches.up(1);
  // Lifting the second finger does not revive the swipe, even for a move of 800.
  touches.move(0, {900, 100});
  touches.up(0);
  EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
}  // namespace toolkit
