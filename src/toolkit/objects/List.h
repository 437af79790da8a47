#pragma once

#include "toolkit/objects/Component.h"

namespace toolkit {

/// A scrolling grid of its children, which are called cells. Any component can be added as one.
class List : public Component {
 public:
  using ItemRenderer = std::function<void(int index, Object& cell)>;

  void setItemRenderer(ItemRenderer renderer) { renderer_ = std::move(renderer); }
  /// Builds or drops cells of the list's own item until there are `count`, and renders them all.
  void setItemCount(int count);
  float contentHeight() const override;

  /// The event's `item` is the clicked cell.
  Listeners onClickItem;

 protected:
  void configure(const ObjectDef& definition) override;
  void onChildrenChanged() override;
  /// Lays the cells out again, rather than have them follow the list's size.
  void onResized(Vec2 previous) override;
  void onDisposed() override;

 private:
  void reportClickedCell(const Event& click);

  const ObjectDef* grid_ = nullptr;
  ItemRenderer renderer_;
};

}  // namespace toolkit
