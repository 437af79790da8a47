#include "generated/UIQuorvex/Level089.h"

#include "levels/shared/Keypad.h"

namespace UIQuorvex {
using namespace levels;

// All but four run off, so four stay.
class UI_Level89 : public generated::Level89 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    useKeypad({.plus = m_n4, .minus = m_n7, .clear = m_n5, .confirm = m_n6, .display = m_n8},
              [this](int count) { count == 4 ? solve(m_n8) : showWrong(m_n8); });
  }
};

EXPORT_ITEM_CLASS(UI_Level89);

}  // namespace UIQuorvex
