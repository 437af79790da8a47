/*
 * Advances time in steps and checks where transitions and tweens stand part-way and at the end,
 * along with the order of their notes. The fixture hooks two labels of the slide, so a test can
 * tell which points a run passed before its callback.
 */
#include "tests/toolkit/Bench.h"

namespace toolkit {
namespace {

struct TransitionTest : OnBench {
  TransitionTest() {
    slide->setHook("early", note("early"));
    slide->setHook("late", note("late"));
  }

  Ref<Transition> slide = table->m_slide;
  Ref<Object> piece = table->m_piece;
};

TEST_F(TransitionTest, RunsForwardAndBack) {
  // The piece runs from 100 to 300 in one second, so 0.5 gives 200 and, on the way back, 0.25
  // gives 250.
  slide->play(note("done"));
  wait(0.5);
  EXPECT_NEAR(piece->x(), 200, 0.01);
  wait(0.5);
  EXPECT_THAT(takeNotes(), ElementsAre("early", "late", "done"));
  EXPECT_FALSE(table->m_slot->visible());

  slide->playReverse(note("back"));
  EXPECT_TRUE(table->m_slot->visible());
  wait(0.25);
  EXPECT_NEAR(piece->x(), 250, 0.01);
  wait(0.75);
  EXPECT_EQ(piece->x(), 100);
  EXPECT_THAT(takeNotes(), ElementsAre("back"));
}

TEST_F(TransitionTest, PlayingAgainForgetsTheEarlierRun) {
  slide->play(note("first"));
  wait(0.5);
  slide->play(note("second"));
  EXPECT_EQ(piece->x(), 100);
  wait(2);
  EXPECT_THAT(notes, ElementsAre("early", "early", "late", "second"));
}

TEST_F(TransitionTest, APauseFreezesItEvenWithinOneLongFrame) {
  // Takes the place of the fixture's noting hook, so the empty list means that neither "late" nor
  // "done" came.
  slide->setHook("early", [this] { slide->pause(); });
  slide->play(note("done"));
  engine.runFrame(0.8);
  stage.advance();
  const float x = piece->x();
  wait(2);
  EXPECT_EQ(piece->x(), x);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TransitionTest, AnEndlessOneNeedsFramesOnlyWhileItIsSeen) {
  const auto spinner = Bench::UI_Spinner::CreateInstance();
  spinner->m_spin->setHook("round", note("round"));
  table->addChild(spinner);
  wait(2.25);
  EXPECT_THAT(notes, ElementsAre("round", "round", "round"));
  // A turn takes one second, so 2.25 turns leave 0.25 * 360 = 90 degrees.
  EXPECT_NEAR(spinner->pose().rotation, 90, 0.01);
  EXPECT_TRUE(stage.animator.isBusy());

  stage.packages.createObject("Bench", "Cover")->ShowUI();
  // Clears the change made by showing the cover, so the next call reports only what happened
  // during the wait.
  stage.takeChanged();
  wait(1);
  EXPECT_FALSE(stage.takeChanged());
  EXPECT_FALSE(stage.animator.isBusy());
}

TEST_F(TransitionTest, TweensEndExactlyOnTheirGoals) {
  piece->tweenScale({0.1f, 0.1f}, 0.25, note("scaled"));
  piece->tweenMove({333, 7}, 0.5, note("moved"));
  wait(0.25);
  EXPECT_THAT(takeNotes(), ElementsAre("scaled"));
  wait(0.25);
  EXPECT_THAT(takeNotes(), ElementsAre("moved"));
  // Compared without tolerance, so the last step must land on the goal itself, not on a rounded
  // sum.
  EXPECT_EQ(piece->scale(), (Vec2{0.1f, 0.1f}));
  EXPECT_EQ(piece->position(), (Vec2{333, 7}));
}

}  // namespace
}  // namespace toolkit
