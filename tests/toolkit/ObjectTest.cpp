/*
 * Checks how objects, packages and drawing behave on the bench's stage. The first tests use the
 * shown table, or screens put beside it, for lifetime, layout, events and requests for a frame.
 * Later ones write packages into world.files and read them through a Library of their own,
 * changing the files between calls to see when each is read. The last ones draw into canvases that
 * record what they are told, so that a sliding page can be compared with the same page drawn
 * ahead.
 */
#include <algorithm>
#include <array>
#include <sstream>

#include "engine/Json.h"
#include "platform/headless/BlindCanvas.h"
#include "tests/toolkit/Bench.h"

namespace toolkit {
namespace {

using ObjectTest = OnBench;

TEST_F(ObjectTest, InstanceIsTheNewestObjectAndOutlivesItsRemoval) {
  // The table holds several pieces, and the slot is the one built last.
  EXPECT_EQ(Bench::UI_Piece::Instance, table->m_slot);
  // Gives up the test's own reference before the removal, so that the table lives on through
  // Instance alone. Its children are disposed all the same, and playing a transition on it must
  // still do no harm.
  std::exchange(table, nullptr)->RemoveUI();
  wait(1);
  Bench::UI_Table::Instance->play("slide");
  EXPECT_TRUE(Bench::UI_Table::Instance->m_piece->isDisposed());
}

TEST_F(ObjectTest, AShownScreenFollowsTheRootAndRespectsTheDrawingOrder) {
  table->setSortingOrder(1);
  const auto later = Bench::UI_Piece::CreateInstance();
  later->ShowUI();
  // The children stand in drawing order: the table's sorting order of 1 keeps it on top, although
  // the other screen was shown after it.
  EXPECT_THAT(stage.root().children(), ElementsAre(later, table));

  stage.root().setSize({300, 400});
  const Rect covered = later->rootBounds();
  EXPECT_THAT((std::array{covered.x, covered.y, covered.width, covered.height}),
              ElementsAre(0, 0, 300, 400));
}

TEST_F(ObjectTest, WhatAScreenHoldsKeepsItsEdgeMiddleOrStretchWhenTheRootGrowsTaller) {
  const auto screen = Bench::UI_Screen::CreateInstance();
  stage.root().setSize({400, 800});
  screen->ShowUI();
  screen->m_grid->setItemCount(4);
  const Vec2 firstCell = screen->m_grid->childAt(0)->position();

  // At 1100 the growth is 300, which puts the button at 1000, the picture at 550 and the grid's
  // height at 800. Going back to 800 and up again shows that places are worked out afresh and do
  // not drift with each change.
  for (const float height : {1100.f, 800.f, 1000.f}) {
    stage.root().setSize({400, height});
    const float growth = height - 800;
    EXPECT_EQ(screen->m_bar->rootBounds().y, 0);
    EXPECT_EQ(screen->m_button->position().y, 700 + growth);
    EXPECT_EQ(screen->m_picture->position().y, 400 + growth / 2);
    EXPECT_EQ(screen->m_card->position().y, height / 2) << "centred, with no place of its own";
    EXPECT_EQ(screen->m_grid->size().y, 500 + growth);
    EXPECT_EQ(screen->m_grid->childAt(0)->position(), firstCell) << "cells are laid out, not moved";
    EXPECT_EQ(screen->m_sheet->size().y, height);
  }

  // A slide by a share of the parent comes in from the bottom edge of any screen.
  screen->play("rise");
  wait(0.5);
  // Half of the root's present height of 1000, so the share is taken of the parent as it is now,
  // not of the 800 it was shown at.
  EXPECT_FLOAT_EQ(screen->m_sheet->pose().offset.y, 500);
}

TEST_F(ObjectTest, DragBoundsGivenInAFrameMoveWithItUntilTheObjectLeavesIt) {
  const auto piece = table->m_piece;
  piece->setDragBounds({10, 20, 300, 400}, table.get());
  // The bounds were given in the table's coordinates, so they travel the same 140 down without
  // being set again.
  table->setPosition(table->position() + Vec2{0, 140});
  EXPECT_EQ(piece->dragBounds()->y, table->rootBounds().y + 20);

  // Adding the piece to the root takes it out of the table, and the 20 then counts from the root's
  // own top.
  stage.root().addChild(piece);
  EXPECT_EQ(piece->dragBounds()->y, 20) << "no longer in the frame: the root's coordinates";
}

TEST_F(ObjectTest, APageChoosesChildrenAndLooks) {
  table->m_c1->setPage(1);
  EXPECT_TRUE(table->m_extra->isShown());
  EXPECT_EQ(table->m_label->text(), "second");
  table->m_c1->setPage(0);
  EXPECT_FALSE(table->m_extra->isShown());
}

TEST_F(ObjectTest, OnlyAVisibleChangeAsksForAFrame) {
  // Clears what building and showing the table left pending, so that only the steps below are
  // measured.
  stage.takeChanged();
  // None of these can be seen: m_extra is not on show, the piece is put where it already is, and a
  // stroke and a second of idle frames alter no look.
  table->m_extra->setPosition({1, 1});
  table->m_piece->setPosition(table->m_piece->position());
  stroke({{100, 100}});
  wait(1);
  EXPECT_FALSE(stage.takeChanged());
  table->m_piece->setVisible(false);
  EXPECT_TRUE(stage.takeChanged());
}

TEST_F(ObjectTest, AMethodIsAttachedOnce) {
  struct Counter {
    void add() { ++count; }
    int count = 0;
  } first, second;
  // The pair of object and method decides what counts as the same: the repeated first is dropped,
  // while second is attached although its method is the same one.
  for (Counter* counter : {&first, &first, &second}) table->onClick.add(counter, &Counter::add);
  table->fireClick();
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(second.count, 1);
}

TEST_F(ObjectTest, AMalformedPackageIsRefusedWithItsPlace) {
  // Each message begins with the package's name, then says where the trouble is: the line for
  // broken syntax, the missing key, or the path to the bad value.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n[", "Bad: parse error at line 2"},
      {R"({"name": "Bad"})", "Bad: \"items\" is missing"},
      {R"({"name": "Bad", "items": [{"name": "a", "kind": "blob"}]})", "Bad: /items/0/kind: "},
  };
  for (const auto& bad : cases) {
    world.files["Bad"] = bad.first;
    EXPECT_THAT([&] { stage.packages.addPackage("Bad"); },
                testing::ThrowsMessage<engine::DataError>(testing::StartsWith(bad.second)));
  }
}

TEST_F(ObjectTest, APartIsReadWhenOneOfItsItemsIsFirstBuilt) {
  // The bench's items again, in a part of another name.
  using engine::Json;
  // Reuses the bench's real items, so that the object built at the end can be compared with the
  // table.
  Json whole = engine::parseJson(world.files[kPart], kPart);
  Json names = Json::array();
  for (const Json& item : whole.find("items")->elements()) {
    names.push(Json::array({*item.find("name"), *item.find("url")}));
  }
  // The index has no items of its own and only lists, for its one part, the name and url of each
  // item inside. That is enough for hasItem to answer before the part exists.
  const Json index = Json::object(
      {{"name", "Split"},
       {"items", Json::array()},
       {"parts", Json::array({Json::object({{"file", "Split/part"}, {"items", names}})})}});
  world.files["Split"] = index.dump();

  Library library;
  library.addPackage("Split");
  EXPECT_TRUE(library.hasItem("Split", "Table"));
  EXPECT_ANY_THROW(library.createObject("Split", "Table"));  // The part is not there yet.

  // The part can now be read but holds none of the items the index promised. That it is read at
  // all shows that the failed attempt before did not settle the matter.
  world.files["Split/part"] = R"({"name": "Split", "items": []})";
  EXPECT_THAT([&] { library.createObject("Split", "Table"); },
              testing::ThrowsMessage<engine::DataError>(testing::HasSubstr("lacks the item")));

  // The part has to carry the name of its package, so the copy is renamed before it is stored.
  whole.set("name", "Split");
  world.files["Split/part"] = whole.dump();
  EXPECT_EQ(library.createObject("Split", "Table")->children().size(), table->children().size());
}

TEST_F(ObjectTest, ReadingAheadReadsThePartsThatAnItemNeedsAndNoOthers) {
  world.files["Split"] = R"({"name": "Split", "items": [], "parts": [
      {"file": "Split/pages", "items": [["Page", "ui://page"]]},
      {"file": "Split/cells", "items": [["Cell", "ui://cell"]]},
      {"file": "Split/unused", "items": [["Other", "ui://other"]]}]})";
  world.files["Split/pages"] = R"({"name": "Split", "items": [{"name": "Page", "kind": "component",
      "at": [0, 0], "size": [100, 100], "url": "ui://page", "children": [
      {"name": "list", "kind": "list", "at": [0, 0], "size": [100, 100], "cell": "ui://cell"}]}]})";
  world.files["Split/cells"] = R"({"name": "Split", "items": [{"name": "Cell", "kind": "component",
      "at": [0, 0], "size": [10, 10], "url": "ui://cell", "children": []}]})";

  Library library;
  library.addPackage("Split");
  library.readAhead("Split", "Page");  // "Split/unused" is not there, and is not wanted.
  // With both files gone, the objects below can only come from what was read ahead.
  world.files.erase("Split/pages");
  world.files.erase("Split/cells");
  EXPECT_EQ(library.createObject("Split", "Page")->children().size(), 1u);
  EXPECT_TRUE(library.createObject("Split", "Cell"));
}

TEST_F(ObjectTest, ReadingAheadLeavesThePartsThatHaveYetToComeUntilTheyAreNeeded) {
  world.files["Split"] = R"({"name": "Split", "items": [], "parts": [
      {"file": "Split/pages", "items": [["Page", "ui://page"]]},
      {"file": "Split/cells", "items": [["Cell", "ui://cell"]]}]})";
  world.files["Split/pages"] = R"({"name": "Split", "items": [{"name": "Page", "kind": "component",
      "at": [0, 0], "size": [100, 100], "url": "ui://page", "children": [
      {"name": "list", "kind": "list", "at": [0, 0], "size": [100, 100], "cell": "ui://cell"}]}]})";

  Library library;
  library.addPackage("Split");
  // The cells are needed by the page but have no file yet. Reading ahead passes over them without
  // an error, and must not remember them as lost, since they are built once the file is there.
  library.readAhead("Split", "Page");
  world.files["Split/cells"] = R"({"name": "Split", "items": [{"name": "Cell", "kind": "component",
      "at": [0, 0], "size": [10, 10], "url": "ui://cell", "children": []}]})";
  EXPECT_TRUE(library.createObject("Split", "Cell"));
}

/// Notes where drawing slides, and the translations of each slide's two matrices.
struct SlideWatch : headless::BlindCanvas {
  void beginSliding(const engine::Matrix& shown, const engine::Matrix& home) override {
    slides.push_back({shown.tx, shown.ty, home.tx, home.ty});
    // Stays false after the first slide whose matrices differ in more than their translation.
    sameLinearPart = sameLinearPart && shown.a == home.a && shown.b == home.b &&
                     shown.c == home.c && shown.d == home.d;
  }
  void endSliding() override { ++ends; }

  std::vector<std::array<float, 4>> slides;
  bool sameLinearPart = true;
  int ends = 0;
};

TEST_F(ObjectTest, OnlyAPageThatIsMovedFromItsPlaceIsDrawnAsASlide) {
  const auto offsetBy = [](Object& object, Vec2 offset) {
    Pose pose = object.pose();
    pose.offset = offset;
    object.setPose(pose);
  };
  SlideWatch still;
  // The canvas must hear of no slide, even though the piece stands off its place.
  offsetBy(*table->m_piece, {30, 0});  // Too small to be moved whole.
  stage.draw(still);
  EXPECT_THAT(still.slides, IsEmpty());

  SlideWatch sliding;
  table->setScale({0.8f, 0.8f});
  offsetBy(*table, {250, -40});
  stage.draw(sliding);
  ASSERT_EQ(sliding.slides.size(), 1u);
  // The offset arrives as 250 and -40 in full, not as 200 and -32, so the table's scale of 0.8
  // does not shrink it.
  const auto [shownX, shownY, homeX, homeY] = sliding.slides[0];
  EXPECT_FLOAT_EQ(shownX - homeX, 250);
  EXPECT_FLOAT_EQ(shownY - homeY, -40);
  EXPECT_TRUE(sliding.sameLinearPart);
  EXPECT_EQ(sliding.ends, 1);
}

/// Writes down each shape as it is placed on the screen; within a slide, as it is placed where the
/// slide rests, as a front end that keeps the slide as one picture sees it.
struct CallLog : headless::BlindCanvas {
  void save() override { saved.push_back(matrix); }
  void restore() override {
    // Needs a matching save before it, as back and pop_back require an entry.
    matrix = saved.back();
    saved.pop_back();
  }
  // The new matrix goes on the right, so it acts within the coordinates set up by the ones before
  // it.
  void transform(const engine::Matrix& by) override { matrix = matrix * by; }
  void beginSliding(const engine::Matrix& shown, const engine::Matrix& home) override {
    // Works on from home instead of shown, so the shapes inside are logged at their resting place
    // however far the page has moved. That makes two drawings comparable at different offsets. The
    // saved matrix comes back in endSliding.
    save();
    transform(home);
    calls.push_back(shown.tx == home.tx && shown.ty == home.ty ? "slide at rest" : "slide");
  }
  void endSliding() override {
    restore();
    calls.push_back("end");
  }
  void drawRect(const engine::Rect& rect, float, const engine::Paint&) override {
    const engine::Rect placed = matrix.apply(rect);
    calls.push_back("rect " + numbers({placed.x, placed.y, placed.width, placed.height}));
  }
  void drawText(const std::string& text, engine::Vec2, const engine::Font&,
                engine::Color) override {
    calls.push_back("text " + text + " at " + numbers({matrix.tx, matrix.ty}));
  }
  // The stream keeps its default of six significant digits, so tiny rounding differences do not
  // make two logs unequal.
  static std::string numbers(std::initializer_list<float> values) {
    std::ostringstream out;
    for (const float value : values) out << ' ' << value;
    return out.str();
  }

  /// The calls from the first slide's beginning to its end, the two left out.
  std::vector<std::string> slid() const {
    // Both kinds of slide match this prefix. With no slide, both searches end at calls.end() and
    // the result is empty, so begin + 1 never steps past the end.
    const auto begin = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
      return call.starts_with("slide");
    });
    const auto end = std::find(begin, calls.end(), "end");
    return begin == end ? std::vector<std::string>{} : std::vector<std::string>(begin + 1, end);
  }

  engine::Matrix matrix;
  std::vector<engine::Matrix> saved;
  std::vector<std::string> calls;
};

TEST_F(ObjectTest, APageDrawnAheadIsDrawnAloneAsItsSlidesFirstFrameDrawsItAtRest) {
  // Moves, scales and turns the table to its second page, then adds another screen, so that the
  // two drawings could differ in place, size, content and company.
  Pose pose = table->pose();
  pose.offset = {250, -40};
  table->setPose(pose);
  table->setScale({0.8f, 0.8f});
  table->m_c1->setPage(1);
  const auto other = Bench::UI_Piece::CreateInstance();
  other->ShowUI();

  CallLog sliding;
  stage.draw(sliding);
  ASSERT_THAT(sliding.calls, testing::Contains("slide"));

  // Hidden, as a page waiting for its turn would be; drawAhead has to draw it all the same.
  table->setVisible(false);
  CallLog ahead;
  Object::drawAhead(ahead, stage.root(), *table);
  EXPECT_EQ(std::count(ahead.calls.begin(), ahead.calls.end(), "slide at rest"), 1);
  EXPECT_THAT(ahead.slid(), testing::Not(IsEmpty()));
  // Equal although one slide is moved and the other is at rest, because shapes are logged where
  // the slide rests.
  EXPECT_EQ(ahead.slid(), sliding.slid());
  // Nothing but the page: the other screen is not drawn, and the page is still hidden.
  EXPECT_EQ(ahead.calls.size(), ahead.slid().size() + 2);
  CallLog after;
  stage.draw(after);
  EXPECT_THAT(after.calls, testing::Not(testing::Contains("slide at rest")));
  // An ordinary drawing now lacks just the page's shapes and the two marks around them, so drawing
  // ahead has not brought the page back into view.
  EXPECT_EQ(after.calls.size() + sliding.slid().size() + 2, sliding.calls.size());
}

}  // namespace
}  // namespace toolkit
