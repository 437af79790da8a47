#include "generated/Level10/Level009.h"

namespace Level10 {
using namespace levels;

// The smallest thing in sight is the full stop that ends the question.
class UI_Level9 : public generated::Level9 {
  void Init() override {
    useMarks({.tick = m_n7, .cross = m_n6});
    wrongOnTap({m_n0, m_n1, m_n2, m_n3});  // Germ, peanut, apple, flea.
    rightOnTap(m_n5);                      // The hot spot around the full stop.
  }
};

EXPORT_ITEM_CLASS(UI_Level9);

}  // namespace Level10
