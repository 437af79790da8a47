#include "generated/UIQuorvex/Level053.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// The rocket needs a light, and the only flame that will do hides under the launch button.
class UI_Level53 : public generated::Level53 {
  void Init() override {
    useMarks({.tick = m_n7, .cross = m_n8});
    button()->onClick.set([this] { can ? launch() : showWrong(button()); });
    wrongOnTap({m_n2, m_n3, m_n4, rocket(), flame()}, Listen::Set);  // Bomb, match, torch first.
    // The button is its own target, so its drops only move it: it is seen through while carried.
    dragAndDrop({button(), flame()}, [this](const Drop& drop) {
      if (drop.isOn(drop.piece == button() ? button() : rocket())) ignite();
    });
    // Whatever is carried stays on the scene, where it can be seen and pressed again.
    for (const Ref<Component>& piece : {button(), flame()}) piece->setDragBounds(kScene, this);
  }

  void ignite() {
    play("t2");
    flame()->setVisible(false);
    can = true;
  }

  void launch() {
    setTouchable(false);
    showRight(button());
    play("t4");
    finishAfter(1);
  }

  Ref<Object> rocket() const { return m_n1; }
  Ref<Component> button() const { return m_n5; }
  Ref<Component> flame() const { return m_n6; }

  bool can = false;  ///< The rocket is lit.
};

EXPORT_ITEM_CLASS(UI_Level53);

}  // namespace UIQuorvex
