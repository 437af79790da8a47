#include "generated/UIQuorvex/Level046.h"

#include "levels/shared/Dragging.h"
#include "toolkit/input/LongPress.h"

namespace UIQuorvex {
using namespace levels;

// The flame and the broom feed the bonfire, and so does the ice lolly, once melted to its stick.
class UI_Level46 : public generated::Level46 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = m_n5});
    lolly()->addGesture<toolkit::LongPress>().onBegin.set([this] { melt(); });
    wrongOnTap({flame(), broom(), bonfire()});
    dragAndDrop({flame(), broom()}, [this](const Drop& drop) {
      if (!drop.isOn(bonfire())) return drop.sendHome();
      burn(*drop.piece);
      ++can;
    });
  }

  void melt() {
    if (can < 2 || state == 2) return;
    lolly()->play(state == 0 ? "t0" : "t1");
    if (++state < 2) return;
    dragAndDrop({lolly()}, [this](const Drop& drop) {
      if (!drop.isOn(bonfire())) return drop.sendHome();
      burn(*lolly());
      solve(lolly());
    });
  }

  void burn(Component& fuel) {
    fuel.setVisible(false);
    bonfire()->setScale(bonfire()->scale() + Vec2{0.1f, 0.1f});
  }

  Ref<Component> lolly() const { return m_n1; }
  Ref<Component> flame() const { return m_n2; }
  Ref<Component> broom() const { return m_n3; }
  Ref<Object> bonfire() const { return m_n4; }

  int can = 0;    ///< How many of the flame and the broom have been burnt.
  int state = 0;  ///< The lolly: 0 whole, 1 half melted, 2 a bare stick.
};

EXPORT_ITEM_CLASS(UI_Level46);

}  // namespace UIQuorvex
