#include "generated/UIQuorvex/Level062.h"

#include <cmath>

namespace UIQuorvex {
using namespace levels;

// The letters cannot spell WATER, but they can write its formula.
class UI_Level62 : public generated::Level62 {
  void Init() override {
    useMarks({.tick = m_n14, .right = "t0"});
    const std::initializer_list<Ref<Object>> pieces{m_n1, m_n2, m_n3, m_n4, m_n10, m_n5, m_n13};
    for (const auto& piece : pieces) {
      piece->setDraggable(true);
      piece->onDragEnd.set([this, piece] {
        // A second finger may still be carrying a piece when the first drop wins.
        if (!touchable() || !readsAsFormula()) return;
        piece->onDragEnd.clear();
        solve(letterH());
      });
    }
  }

  bool readsAsFormula() const {
    const Vec2 toO = letterO()->position() - letterH()->position();
    const Vec2 toDigit = digit()->position() - letterH()->position();
    const bool oFollows = toO.x > 50 && toO.x < 200 && std::abs(toO.y) < 100;
    const bool digitFollows = toDigit.x > 0 && toDigit.x < 360;
    const bool digitIsOffTheLine = toDigit.y != 0 && std::abs(toDigit.y) < 1000;
    return oFollows && digitFollows && digitIsOffTheLine;
  }

  Ref<Object> letterH() const { return m_n10; }
  Ref<Object> letterO() const { return m_n3; }
  Ref<Object> digit() const { return m_n13; }
};

EXPORT_ITEM_CLASS(UI_Level62);

}  // namespace UIQuorvex
