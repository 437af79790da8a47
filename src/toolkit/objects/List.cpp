/*
 * Arranges cells in centred columns, in rows as tall as their tallest cell, beneath the grid's
 * padding. The same layout pass serves changed children and a new list size, and a click inside a
 * cell is passed on as a click on that cell.
 */
#include "toolkit/objects/List.h"

#include <algorithm>

#include "toolkit/Stage.h"

namespace toolkit {

void List::configure(const ObjectDef& definition) {
  // The layout reads `grid_`, so it must be set before anything can call onChildrenChanged.
  grid_ = &definition;
  Component::configure(definition);
  onClick.add(this, &List::reportClickedCell);
  for (const ObjectDef& cell : definition.cells) addChild(stage().packages.build(cell));
}

void List::setItemCount(int count) {
  if (isDisposed()) return;
  while (childCount() > count) children().back()->dispose();
  while (childCount() < count) addChild(stage().packages.createObjectFromUrl(grid_->cellUrl));
  for (int index = 0; renderer_ && index < count; ++index) renderer_(index, *childAt(index));
}

float List::contentHeight() const {
  return Component::contentHeight() + grid_->padding;
}

void List::onChildrenChanged() {
  const int columns = grid_->columns;
  float rowTop = grid_->padding;
  float rowHeight = 0;
  for (int index = 0; index < childCount(); ++index) {
    Object& cell = *children()[index];
    const int column = index % columns;
    if (column == 0 && index > 0) rowTop += std::exchange(rowHeight, 0) + grid_->gap.y;
    rowHeight = std::max(rowHeight, cell.size().y);

    const float pitch = cell.size().x + grid_->gap.x;
    // In a list 340 wide, 3 columns of cells 100 wide with gaps of 10 have a pitch of 110 and
    // start at 10, 120 and 230.
    const float left = (size().x - (columns * pitch - grid_->gap.x)) / 2;
    cell.setPosition(Vec2{left + column * pitch, rowTop} + cell.size() * cell.pivot());
  }
  if (ScrollPane* pane = scrollPane()) pane->setOffset(pane->offset());
}

void List::onResized(Vec2 previous) {
  Object::onResized(previous);
  onChildrenChanged();
}

void List::onDisposed() {
  Component::onDisposed();
  onClickItem.clear();
  renderer_ = nullptr;
}

void List::reportClickedCell(const Event& click) {
  Event event = click;
  // Climbs from the touched object to the cell that holds it. A click on the bare list ends at
  // null and fires nothing.
  event.item = click.origin;
  while (event.item && event.item->parent() != this) event.item = event.item->parent();
  if (event.item) onClickItem.fire(event);
}

}  // namespace toolkit
