#include "generated/UIQuorvex/Level085.h"

#include "levels/shared/Keypad.h"

namespace UIQuorvex {
using namespace levels;

// Every month has 28 days, and most go on.
class UI_Level85 : public generated::Level85 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    useKeypad({.plus = m_n4, .minus = m_n7, .clear = m_n5, .confirm = m_n6, .display = m_n8},
              [this](int count) { count == 12 ? solve(m_n8) : showWrong(m_n8); });
  }
};

EXPORT_ITEM_CLASS(UI_Level85);

}  // namespace UIQuorvex
