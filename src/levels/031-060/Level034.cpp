#include "generated/UIQuorvex/Level034.h"

#include "levels/shared/Keypad.h"

namespace UIQuorvex {
using namespace levels;

// Blown out, five candles last; the two that burn are gone by morning.
class UI_Level34 : public generated::Level34 {
  void Init() override {
    useMarks({.tick = m_n8, .cross = m_n7});
    useKeypad({.plus = m_n1, .minus = m_n2, .clear = m_n4, .confirm = m_n3, .display = m_n5},
              [this](int count) { count == 5 ? solve(m_n5) : showWrong(m_n5); });
  }
};

EXPORT_ITEM_CLASS(UI_Level34);

}  // namespace UIQuorvex
