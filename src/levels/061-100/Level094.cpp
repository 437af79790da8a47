#include "generated/UIQuorvex/Level094.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// The button is screwed down, but the word "button" is not.
class UI_Level94 : public generated::Level94 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    wrongOnTap({m_n3, word()});  // The real button, and the word.
    dragAndDrop({word()}, [this](const Drop& drop) {
      if (!drop.isOn(m_n7)) return drop.sendHome();  // The box.
      setTouchable(false);
      showRight(word());
      finishAfter(1);
    });
  }

  Ref<Component> word() const { return m_n4; }
};

EXPORT_ITEM_CLASS(UI_Level94);

}  // namespace UIQuorvex
