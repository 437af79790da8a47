#include "levels/shared/Merging.h"

#include <algorithm>

#include "app/Helper.h"

namespace levels {

void Merging::start(std::initializer_list<Ref<Component>> pieces, const engine::Rect& ground,
                    MergeHandler onMerged) {
  fireItemList = pieces;
  onMerged_ = std::move(onMerged);
  for (const auto& piece : pieces) {
    piece->setDraggable(true);
    piece->setDragBounds(ground);
    piece->onDragEnd.add([this, piece] { fireItemonDragEnd(piece); });
  }
}

void Merging::fireItemonDragEnd(const Ref<Component>& dropped) {
  const auto met = std::find_if(fireItemList.begin(), fireItemList.end(), [&](const auto& other) {
    return other != dropped && UIQuorvex::Helper::AABBColliderBoxCheck(*other, *dropped);
  });
  if (met == fireItemList.end()) return;
  dropped->actualSize().x >= (*met)->actualSize().x ? merge(dropped, *met) : merge(*met, dropped);
}

void Merging::merge(Ref<Component> survivor, Ref<Component> loser) {
  constexpr double kSeconds = 0.25;
  playSound("catsmoke");
  survivor->tweenMove({(survivor->x() + loser->x()) / 2, survivor->y()}, kSeconds);
  level_.setTouchable(false);
  survivor->tweenScale(survivor->scale() + Vec2{0.1f, 0.1f}, kSeconds, [this, survivor] {
    level_.setTouchable(true);
    if (onMerged_) onMerged_(survivor);
  });
  loser->RemoveUI();
  std::erase(fireItemList, loser);
}

}  // namespace levels
