/*
 * Judges the count handed over by the keypad and marks its display.
 */
#include "generated/UIQuorvex/Level055.h"

#include "levels/shared/Keypad.h"

namespace UIQuorvex {
using namespace levels;

// Six friends make fifteen pairs.
class UI_Level55 : public generated::Level55 {
  void Init() override {
    useMarks({.tick = m_n8, .cross = m_n9});
    // Six friends with five partners each give 6 * 5 / 2 = 15.
    useKeypad({.plus = m_n2, .minus = m_n5, .clear = m_n3, .confirm = m_n4, .display = m_n6},
              [this](int count) { count == 15 ? solve(m_n6) : showWrong(m_n6); });
  }
};

EXPORT_ITEM_CLASS(UI_Level55);

}  // namespace UIQuorvex
