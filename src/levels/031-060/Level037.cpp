#include "generated/UIQuorvex/Level037.h"

namespace UIQuorvex {
using namespace levels;

// The fifth daughter of Mia's mother is Mia.
class UI_Level37 : public generated::Level37 {
  void Init() override {
    useMarks({.tick = m_n13, .cross = m_n14});
    wrongOnTap({m_n1, m_n3, m_n4, m_n6});  // The names that go on with the pattern.
    rightOnTap(m_n5);                      // Mia.
  }
};

EXPORT_ITEM_CLASS(UI_Level37);

}  // namespace UIQuorvex
