/*
 * Sends finger strokes to the stage and checks what they hit, which events follow in what order,
 * and where dragged or scrolled things end up. Listeners append to a shared list of notes, which
 * takeNotes hands over and empties for the next stroke. Moves and scrolls persist within a test,
 * so later coordinates depend on earlier strokes. To look in mid-gesture or set event times, a
 * test calls touches directly instead of stroke.
 */
#include <map>

#include "platform/headless/BlindCanvas.h"
#include "tests/toolkit/Bench.h"

namespace toolkit {
namespace {

/// Notes the corners of what is drawn, back to front.
struct DrawingOrder : headless::BlindCanvas {
  void transform(const engine::Matrix& matrix) override {
    corners.push_back({matrix.tx, matrix.ty});
  }
  /// Of the objects whose corners these are, in the order drawn.
  std::vector<std::string> of(const std::map<std::string, Vec2>& named) const {
    std::vector<std::string> order;
    for (const Vec2 corner : corners) {
      for (const auto& [name, at] : named) {
        // The match is exact, so a corner that equals no named one is skipped.
        if (at == corner) order.push_back(name);
      }
    }
    return order;
  }
  std::vector<Vec2> corners;
};

struct TouchTest : OnBench {
  TouchTest() {
    piece->onClick.add(note("click"));
    piece->onTouchEnd.add(note("end"));
    piece->onDragStart.add(note("drag start"));
    piece->onDragEnd.add(note("drag end"));
  }

  std::string nameAt(Vec2 point) { return stage.root().hitTest(point)->name(); }

  Ref<Component> piece = table->m_piece;
};

TEST_F(TouchTest, TheTargetIsTheTopmostThingThatTakesTouches) {
  EXPECT_EQ(nameAt({10, 10}), "mat") << "a text lets touches through; a clear graph does not";
  EXPECT_EQ(nameAt({100, 100}), "piece");
  EXPECT_EQ(nameAt({950, 50}), "Table") << "the graph there is on another page";
  // The piece scales about its centre at (100, 100), so its right edge moves from 150 to 200.
  piece->setScale({2, 2});
  EXPECT_EQ(nameAt({190, 100}), "piece");
  piece->setOpaque(false);
  EXPECT_EQ(nameAt({100, 100}), "mat");
  table->m_mat->setTouchable(false);
  EXPECT_EQ(nameAt({100, 100}), "Table");
}

TEST_F(TouchTest, AScrollingViewShowsItsContentOnlyThroughItsWindow) {
  EXPECT_EQ(nameAt({800, 320}), "pane");
  EXPECT_EQ(nameAt({800, 270}), "window") << "above the window, only the frame around it";
  table->m_window->scrollPane()->setOffset(150);
  EXPECT_EQ(nameAt({800, 440}), "window");
}

TEST_F(TouchTest, AClickBubblesAndReachesFiftyPixelsOnEachAxis) {
  table->onClick.add(note("bubbled"));
  // Each axis is judged alone: 50 and 50 is still a click though the diagonal is about 71, while
  // 51 on one axis is not.
  stroke({{100, 100}, {150, 150}});
  EXPECT_THAT(takeNotes(), ElementsAre("end", "click", "bubbled"));
  stroke({{100, 100}, {151, 100}});
  EXPECT_THAT(takeNotes(), ElementsAre("end"));
}

TEST_F(TouchTest, AShortDragEndsAndThenClicks) {
  piece->setDraggable(true);
  // The piece moves by the finger's 30 and does not jump to it: 100 + 30 = 130. Since 30 is within
  // the click's reach, a click follows.
  stroke({{90, 90}, {120, 90}});
  EXPECT_THAT(notes, ElementsAre("drag start", "drag end", "end", "click"));
  EXPECT_EQ(piece->position(), (Vec2{130, 100}));
}

TEST_F(TouchTest, ADragStaysInsideItsBounds) {
  piece->setDraggable(true);
  // The whole piece must stay inside, x 50 to 160 and y 0 to 400. Half of it is 50, so its centre
  // stops at 160 - 50 = 110 and 400 - 50 = 350.
  piece->setDragBounds({50, 0, 110, 400});
  stroke({{100, 100}, {900, 900}});
  EXPECT_EQ(piece->position(), (Vec2{110, 350}));
}

TEST_F(TouchTest, TheFingerFindsWhatLiesBeneathOnlyThroughANonOpaquePiece) {
  const auto slot = table->m_slot;
  slot->setDraggable(true);
  slot->onDragEnd.add([&] { notes.push_back(touches.target()->name()); });
  piece->onRollOver.add(note("roll over"));
  stroke({{500, 100}, {100, 100}});
  EXPECT_THAT(takeNotes(), ElementsAre("slot"));

  slot->onDragStart.add([&] { slot->setOpaque(false); });
  // The slot starts over the piece, where the last stroke left it. The step from 110 to 120 stays
  // on the piece and adds no roll over; leaving and coming back adds the second.
  stroke({{100, 100}, {500, 100}, {110, 100}, {120, 100}, {500, 100}, {100, 200}, {100, 100}});
  EXPECT_THAT(takeNotes(), ElementsAre("roll over", "roll over", "piece"));
}

TEST_F(TouchTest, WhatAFingerCarriesIsDrawnOnTopAndLiesThereOnceLetGo) {
  piece->setDraggable(true);
  const auto drawn = [this](Vec2 slotCorner = {450, 50}) {
    DrawingOrder canvas;
    stage.draw(canvas);
    return canvas.of({{"piece", {430, 50}}, {"slot", slotCorner}, {"badge", {400, 0}}});
  };
  touches.down(0, {100, 100});
  touches.move(0, {480, 100});
  EXPECT_THAT(drawn(), ElementsAre("slot", "badge", "piece"));
  EXPECT_EQ(nameAt({480, 100}), "slot") << "held, it is touched where it lay";
  touches.up(0);
  EXPECT_THAT(drawn(), ElementsAre("slot", "piece", "badge"));
  EXPECT_EQ(nameAt({480, 100}), "piece");
  EXPECT_EQ(table->childIndex(*piece), 1);

  table->m_slot->setDraggable(true);
  // The piece now covers x 430 to 530, so the slot is grasped at 540, where it is uncovered.
  // Moving it by 20 shifts its corner from 450 to 470.
  stroke({{540, 100}, {560, 100}});
  EXPECT_THAT(drawn({470, 50}), ElementsAre("piece", "slot", "badge")) << "the latest lies on top";
}

TEST_F(TouchTest, ADragEndsAfterItsParentHasGoneUntouchable) {
  piece->setDraggable(true);
  touches.down(0, {100, 100});
  touches.move(0, {120, 100});
  table->setTouchable(false);
  // This move is no longer followed, so the piece stays at 120, yet lifting still ends the drag.
  touches.move(0, {130, 100});
  touches.up(0);
  stroke({{120, 100}});
  EXPECT_THAT(notes, ElementsAre("drag start", "drag end", "end"));
  EXPECT_EQ(piece->x(), 120);
}

TEST_F(TouchTest, ACancelledTouchNeitherClicksNorDrops) {
  piece->setDraggable(true);
  piece->onDragEnd.add([&] { EXPECT_FALSE(touches.target()); });
  touches.down(0, {100, 100});
  touches.move(0, {120, 100});
  touches.cancelAll();
  EXPECT_THAT(notes, ElementsAre("drag start", "drag end", "end"));
  EXPECT_EQ(touches.count(), 0);
}

TEST_F(TouchTest, OnlyACaptorHearsMovesAndOnlyRealOnes) {
  piece->onTouchMove.add(note("move"));
  stroke({{100, 100}, {2000, 100}});
  EXPECT_THAT(takeNotes(), ElementsAre("end"));
  piece->onTouchBegin.add([](const Event& touch) { touch.captureTouch(); });
  // The repeated point brings no second move.
  stroke({{100, 100}, {2000, 100}, {2000, 100}});
  EXPECT_THAT(takeNotes(), ElementsAre("move", "end"));
}

TEST_F(TouchTest, FurtherFingersCountOnlyWithMultiTouchAndAPinchIsNoClick) {
  const auto noteCount = [this] { notes.push_back(std::to_string(touches.count())); };
  piece->onTouchBegin.set(noteCount);
  // Replaces the fixture's note, so only counts appear; a lifted finger is already left out when
  // its end is heard.
  piece->onTouchEnd.set(noteCount);
  const auto pinch = [this] {
    touches.down(0, {90, 100});
    touches.down(1, {110, 100});
    // Only 20 pixels, within a click's reach, so it is the second finger that rules the click out.
    touches.move(1, {130, 100});
    touches.up(1);
    touches.up(0);
  };
  pinch();
  EXPECT_THAT(takeNotes(), ElementsAre("1", "2", "1", "0"));
  engine.device.multiTouch = false;
  pinch();
  EXPECT_THAT(takeNotes(), ElementsAre("1", "0", "click"));
}

TEST_F(TouchTest, AHandlerMayRemoveTheScreenThatItRunsIn) {
  // table is emptied before RemoveUI runs, and the handle it held lasts until the statement ends.
  // Everything pending on the piece and the table must then stay silent.
  piece->onTouchBegin.add([this] { std::exchange(table, nullptr)->RemoveUI(); });
  piece->onTouchBegin.add(note("second listener"));
  piece->after(0.1, note("delay"));
  piece->tweenMove({0, 0}, 0.1, note("tween"));
  table->play("slide", note("transition"));
  stroke({{100, 100}, {110, 100}});
  wait(2);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(stage.root().childCount(), 0);
}

TEST_F(TouchTest, AListReportsItsCellsAndScrollsInsteadOfClicking) {
  const auto list = table->m_list;
  list->setItemCount(20);
  list->onClickItem.add(
      [&](const Event& tap) { notes.push_back(std::to_string(list->childIndex(*tap.item))); });
  stroke({{650, 650}});
  stroke({{650, 690}, {650, 660}});
  EXPECT_THAT(takeNotes(), ElementsAre("3"));

  wait(2);
  EXPECT_EQ(list->scrollPane()->offset(), 700) << "the flick glides to the end";
  // The figures fit two columns of cells 100 high: ten rows make 1000, a 300-high window leaves
  // 700 to scroll, and the last row has cell 18 on the left.
  stroke({{550, 750}});
  EXPECT_THAT(takeNotes(), ElementsAre("18"));
  list->scrollPane()->setTouchScrolling(false);
  stroke({{550, 550}, {550, 750}});
  EXPECT_EQ(list->scrollPane()->offset(), 700);
}

TEST_F(TouchTest, AFlickIsJudgedByWhenTheFingerMovedNotByWhenItsEventsCameIn) {
  const auto list = table->m_list;
  list->setItemCount(20);
  const auto flick = [&](double liftedAfter) {
    list->scrollPane()->setOffset(0);
    touches.down(0, {650, 690}, 10.0);
    touches.move(0, {650, 675}, 10.016);
    touches.move(0, {650, 660}, 10.032);
    wait(0.3);  // A busy page comes to the lift late.
    touches.up(0, 10.032 + liftedAfter);
    wait(2);
    return list->scrollPane()->offset();
  };
  EXPECT_GT(flick(0.01), 200) << "a quick flick glides on";
  // 30 is just the finger's own travel, 690 - 660.
  EXPECT_EQ(flick(0.2), 30) << "a finger that rested before it lifted stays";
}

}  // namespace
}  // namespace toolkit
