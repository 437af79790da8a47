#include "generated/Level10/Level007.h"

#include "levels/shared/Keypad.h"

namespace Level10 {
using namespace levels;

// A grid of two by three holds eighteen rectangles.
class UI_Level7 : public generated::Level7 {
  void Init() override {
    useMarks({.tick = m_n7, .cross = m_n6});
    useKeypad({.plus = m_n1, .minus = m_n2, .clear = m_n3, .confirm = m_n4, .display = m_n5},
              [this](int count) { count == 18 ? solve(m_n5) : showWrong(m_n5); });
  }
};

EXPORT_ITEM_CLASS(UI_Level7);

}  // namespace Level10
