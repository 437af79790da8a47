#include "generated/UIQuorvex/Level081.h"

namespace UIQuorvex {
using namespace levels;

// Pebbles block the pipes to the second and the fourth tank, so the third fills first.
class UI_Level81 : public generated::Level81 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    for (const auto& tank : {m_n4, m_n5, m_n7}) {  // Tanks 1, 2 and 4.
      tank->onClick.set([this, tank] { showWrong(tank); });
    }
    m_n6->onClick.set([this] { solve(m_n6); });
  }
};

EXPORT_ITEM_CLASS(UI_Level81);

}  // namespace UIQuorvex
