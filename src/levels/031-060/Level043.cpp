#include "generated/UIQuorvex/Level043.h"

#include <string>
#include <vector>

#include "levels/shared/Dragging.h"
#include "toolkit/objects/TextField.h"

namespace UIQuorvex {
using namespace levels;

// No tile shows 58, but a tile dropped on another adds its number to it.
class UI_Level43 : public generated::Level43 {
  void Init() override {
    useMarks({.tick = m_n16, .cross = m_n15});
    // The last tile would otherwise cover the marks.
    m_n15->setSortingOrder(1);
    m_n16->setSortingOrder(1);
    for (const auto& tile : tiles()) {
      tile->onClick.set([this, tile] { numberOf(*tile) == 58 ? solve(tile) : showWrong(tile); });
      dragAndDrop({tile}, [this](const Drop& drop) { merge(drop); });
    }
  }

  void merge(const Drop& drop) {
    for (const auto& tile : tiles()) {
      if (!drop.isOn(tile)) continue;
      faceOf(*tile)->setText(std::to_string(numberOf(*tile) + numberOf(*drop.piece)));
      drop.piece->setVisible(false);
    }
  }

  std::vector<Ref<Component>> tiles() const { return {m_n7, m_n8, m_n9, m_n10, m_n11, m_n12}; }

  static Ref<toolkit::TextField> faceOf(const Component& tile) {
    return tile.child("n0").as<toolkit::TextField>();
  }
  static int numberOf(const Component& tile) { return std::stoi(faceOf(tile)->text()); }
};

EXPORT_ITEM_CLASS(UI_Level43);

}  // namespace UIQuorvex
