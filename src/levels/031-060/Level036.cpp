#include "generated/UIQuorvex/Level036.h"

#include "levels/shared/Keypad.h"

namespace UIQuorvex {
using namespace levels;

// Nine sheep in plain sight, and a lamb's legs behind one.
class UI_Level36 : public generated::Level36 {
  void Init() override {
    useMarks({.tick = m_n17, .cross = m_n16});
    useKeypad({.plus = m_n0, .minus = m_n1, .clear = m_n3, .confirm = m_n2, .display = m_n4},
              [this](int count) { count == 10 ? solve(m_n4) : showWrong(m_n4); });
  }
};

EXPORT_ITEM_CLASS(UI_Level36);

}  // namespace UIQuorvex
