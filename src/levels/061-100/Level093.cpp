#include "generated/UIQuorvex/Level093.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// With the sun dragged off the screen, the bulb lights up, and so does the apple: it is a lamp.
class UI_Level93 : public generated::Level93 {
  static constexpr float kRightEdge = 720;

  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    wrongOnTap({bulb(), apple(), sun()});
    melon()->onClick.set([this] { can ? win() : showWrong(melon()); });
    dragAndDrop({sun()}, [this](const Drop&) {
      if (sun()->x() < 0 || sun()->x() > kRightEdge) fallDark();
    });
  }

  void fallDark() {
    sun()->setOpaque(false);
    play("t2");
    bulb()->play("t0");
    apple()->play("t0");
    can = true;
  }

  void win() {
    setTouchable(false);
    showRight(melon());
    finishAfter(1);
  }

  Ref<Component> bulb() const { return m_n3; }
  Ref<Component> melon() const { return m_n4; }
  Ref<Component> apple() const { return m_n5; }
  Ref<Component> sun() const { return m_n6; }

  bool can = false;  ///< It is dark.
};

EXPORT_ITEM_CLASS(UI_Level93);

}  // namespace UIQuorvex
