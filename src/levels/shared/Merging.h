#pragma once

#include <vector>

#include "levels/Level.h"

namespace levels {

/// Pieces that melt together when one is dropped on another. The wider of the two stays and grows a
/// little; between equals, the dropped one does. The level takes no touches meanwhile.
class Merging {
 public:
  using MergeHandler = std::function<void(const Ref<Object>& survivor)>;

  explicit Merging(Object& level) : level_(level) {}

  /// Makes the pieces draggable, within `ground` (in the level's coordinates, as the pieces'). One
  /// that is dropped on several takes the first in this order.
  void start(std::initializer_list<Ref<Component>> pieces, const engine::Rect& ground,
             MergeHandler onMerged = {});
  bool areOne() const { return fireItemList.size() == 1; }

 private:
  void fireItemonDragEnd(const Ref<Component>& dropped);
  void merge(Ref<Component> survivor, Ref<Component> loser);

  Object& level_;
  engine::Rect ground_;
  MergeHandler onMerged_;
  std::vector<Ref<Component>> fireItemList;  ///< The pieces that are still in play.
};

}  // namespace levels
