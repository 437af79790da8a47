#include "generated/UIQuorvex/Level024.h"

namespace UIQuorvex {
using namespace levels;

// Of five animals, only the owl works at night.
class UI_Level24 : public generated::Level24 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = m_n5});
    wrongOnTap({m_n0, m_n2, m_n3, m_n4});  // Elephant, hen, duck, turtle.
    rightOnTap(m_n1);                      // The owl.
  }
};

EXPORT_ITEM_CLASS(UI_Level24);

}  // namespace UIQuorvex
