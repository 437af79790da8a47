#include "generated/UIQuorvex/Level094.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// The button is screwed down, but the word "button" is not.
class UI_Level94 : public generated::Level94 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    click2(m_n3);  // The real button.
    click2(word());
    dragAndDrop({word()}, [this](const Drop& drop) {
      if (!drop.isOn(m_n7)) return drop.sendHome();  // The box.
      setTouchable(false);
      showRight(word());
      finishAfter(1);
    });
  }

  // A tap is cheered on, and its "t1" points at the word; only the drop ends the level.
  void click2(const Ref<Component>& piece) {
    piece->onClick.set([this, piece] {
      playSound("right");
      m_n2->setPosition(piece->position());
      play("t1");
    });
  }

  Ref<Component> word() const { return m_n4; }
};

EXPORT_ITEM_CLASS(UI_Level94);

}  // namespace UIQuorvex
