/*
 * Melts dropped pieces together until one is left. A release looks for the first overlapping piece
 * still in the list, merge grows the wider one and removes the other, and the handler hears of it
 * when the growth ends. The listeners hold this object, so it must outlive their use.
 */
#include "levels/shared/Merging.h"

#include <algorithm>

#include "app/Helper.h"

namespace levels {
namespace {

/// Where a piece of this size, pivot and position goes to lie wholly on the ground. Growing at the
/// edge, a piece would otherwise spill over it.
Vec2 within(const engine::Rect& ground, Vec2 position, Vec2 size, Vec2 pivot) {
  // On ground from 30 to 690, a piece 100 long with its pivot in the middle has offset 50, so a
  // position of 670 becomes 640. If the piece is longer than the ground, the near edge wins.
  const auto fit = [](float at, float offset, float length, float from, float to) {
    return std::max(from + offset, std::min(at, to - length + offset));
  };
  const Vec2 offset = pivot * size;
  return {fit(position.x, offset.x, size.x, ground.x, ground.right()),
          fit(position.y, offset.y, size.y, ground.y, ground.bottom())};
}

}  // namespace

void Merging::start(std::initializer_list<Ref<Component>> pieces, const engine::Rect& ground,
                    MergeHandler onMerged) {
  fireItemList = pieces;
  ground_ = ground;
  onMerged_ = std::move(onMerged);
  for (const auto& piece : pieces) {
    piece->setDraggable(true);
    piece->setDragBounds(ground, &level_);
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

// Taken by value, since one argument refers into the list that is erased from below.
void Merging::merge(Ref<Component> survivor, Ref<Component> loser) {
  constexpr double kSeconds = 0.25;
  playSound("catsmoke");
  const Vec2 scale = survivor->scale() + Vec2{0.1f, 0.1f};
  // The bounds use the size after growth, so the piece still fits when both tweens end.
  survivor->tweenMove(within(ground_, {(survivor->x() + loser->x()) / 2, survivor->y()},
                             survivor->size() * scale, survivor->pivot()),
                      kSeconds);
  level_.setTouchable(false);
  survivor->tweenScale(scale, kSeconds, [this, survivor] {
    level_.setTouchable(true);
    if (onMerged_) onMerged_(survivor);
  });
  loser->RemoveUI();
  std::erase(fireItemList, loser);
}

}  // namespace levels
