#include "generated/UIQuorvex/Level044.h"

#include "levels/shared/Phone.h"

namespace UIQuorvex {
using namespace levels;

// Only a shake tells which shape is the sturdiest: all but the square fall to pieces.
class UI_Level44 : public generated::Level44 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = m_n7});
    onShake([this] { sucess(); });
    wrongOnTap({m_n1, m_n2, m_n3});  // Triangle, rectangle, ellipse.
    square()->onClick.set([this] { can ? solve(square()) : showWrong(square()); });
  }

  void sucess() {
    if (can) return;
    for (const char* collapse : {"t2", "t3", "t4"}) play(collapse);
    can = true;
  }

  Ref<Object> square() const { return m_n4; }

  bool can = false;  ///< The phone has been shaken.
};

EXPORT_ITEM_CLASS(UI_Level44);

}  // namespace UIQuorvex
