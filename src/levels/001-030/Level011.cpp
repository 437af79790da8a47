#include "generated/UIQuorvex/Level011.h"

#include "levels/shared/Dragging.h"
#include "toolkit/input/LongPress.h"

namespace UIQuorvex {
using namespace levels;

// Bats come out at night, and a finger held over the sun makes one.
class UI_Level11 : public generated::Level11 {
  void Init() override {
    useMarks({.tick = m_n7, .cross = m_n8, .right = "t0", .wrong = "t3"});
    sun()->addGesture<toolkit::LongPress>().onBegin.add([this] { OnGestureAction(); });
    dragFreely({m_n1, m_n2});           // The clouds.
    wrongOnTap({sun(), m_n388, m_n5});  // Sun, tree, bush.
    rightOnTap(bat());
  }

  void OnGestureAction() {
    play("t2");  // The sun goes.
    play("t1");  // Night falls.
    bat()->tweenMove({234, 718}, 0.5);
  }

  Ref<Object> sun() const { return m_n0; }
  Ref<Object> bat() const { return m_n4; }
};

EXPORT_ITEM_CLASS(UI_Level11);

}  // namespace UIQuorvex
