#include "generated/UIQuorvex/Level090.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// The red and the yellow light merge into a green one, which needs both of their switches.
class UI_Level90 : public generated::Level90 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    blueSwitch()->onClick.set([this] { setOn(b1, !b1, *blueSwitch(), *blue()); });
    redSwitch()->onClick.set([this] {
      setOn(b2, !b2, *redSwitch(), *red());
      win();
    });
    yellowSwitch()->onClick.set([this] {
      setOn(b3, !b3, *yellowSwitch(), *yellow());
      win();
    });
    dragAndDrop({yellow(), red()}, [this](const Drop& drop) {
      const Ref<Component> other = drop.piece == red() ? yellow() : red();
      drop.isOn(other) ? mergeAt(other->position()) : drop.sendHome();
    });
  }

  static void setOn(bool& flag, bool on, Component& button, Component& light) {
    flag = on;
    button.play(on ? "t0" : "t1");
    light.play(on ? "t0" : "t1");
  }

  void mergeAt(Vec2 place) {
    b4 = true;
    green()->setPosition(place);
    green()->play("t1");
    red()->setVisible(false);
    yellow()->setVisible(false);
    setOn(b2, false, *redSwitch(), *red());
    setOn(b3, false, *yellowSwitch(), *yellow());
  }

  void win() {
    if (!b2 || !b3 || !b4) return;
    green()->play("t0");
    setTouchable(false);
    showRight(green());
    finishAfter(1);
  }

  Ref<Component> blue() const { return m_n3; }
  Ref<Component> yellow() const { return m_n4; }
  Ref<Component> red() const { return m_n5; }
  Ref<Component> green() const { return m_n9; }
  Ref<Component> blueSwitch() const { return m_n6; }
  Ref<Component> redSwitch() const { return m_n7; }
  Ref<Component> yellowSwitch() const { return m_n8; }

  bool b1 = false;  ///< The blue switch is on.
  bool b2 = false;  ///< The red switch is on.
  bool b3 = false;  ///< The yellow switch is on.
  bool b4 = false;  ///< The green light has been made.
};

EXPORT_ITEM_CLASS(UI_Level90);

}  // namespace UIQuorvex
