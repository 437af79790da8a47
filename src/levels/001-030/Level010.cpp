#include "generated/Level10/Level010.h"

namespace Level10 {
using namespace levels;

// Whoever overtakes the second runner is second, not first.
class UI_Level10 : public generated::Level10 {
  void Init() override {
    useMarks({.tick = m_n5, .cross = m_n6});
    wrongOnTap({m_n1, m_n2, m_n3});  // First, third, last.
    rightOnTap(m_n4);                // Second.
  }
};

EXPORT_ITEM_CLASS(UI_Level10);

}  // namespace Level10
