#include "generated/Level10/Level005.h"

#include "toolkit/input/Swipe.h"

namespace Level10 {
using namespace levels;

// Their owner is worth more than all his things, and three swipes shake him out of his plane.
class UI_Level5 : public generated::Level5 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = m_n5, .right = "t3", .wrong = "t2"});
    auto& swipe = plane()->addGesture<toolkit::Swipe>();
    swipe.actionDistance = 50;
    swipe.onAction.add([this] { rockPlane(); });
    wrongOnTap({m_n1, m_n2, m_n4, plane()});  // Car, money, diamond, plane.
    rightOnTap(owner());
  }

  void rockPlane() {
    if (num >= 1) play("t0");
    if (--num != 0) return;
    owner()->setVisible(true);
    play("t1");
    owner()->tweenMove({438, 592}, 0.5);
  }

  Ref<Object> plane() const { return m_n0; }
  Ref<Object> owner() const { return m_n3; }

  int num = 3;  ///< Swipes until he falls out.
};

EXPORT_ITEM_CLASS(UI_Level5);

}  // namespace Level10
