/*
 * Takes a count from the keypad and solves the level on 0, while any other number is marked wrong
 * on the display.
 */
#include "generated/UIQuorvex/Level092.h"

#include "levels/shared/Keypad.h"

namespace UIQuorvex {
using namespace levels;

// A hole has no earth in it.
class UI_Level92 : public generated::Level92 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    useKeypad({.plus = m_n6, .minus = m_n9, .clear = m_n7, .confirm = m_n8, .display = m_n10},
              [this](int count) { count == 0 ? solve(m_n10) : showWrong(m_n10); });
  }
};

EXPORT_ITEM_CLASS(UI_Level92);

}  // namespace UIQuorvex
