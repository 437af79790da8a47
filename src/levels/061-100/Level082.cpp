#include "generated/UIQuorvex/Level082.h"

#include "levels/shared/Dragging.h"
#include "levels/shared/Phone.h"

namespace UIQuorvex {
using namespace levels;

// A shake brings a coin down from the top of the machine, which takes coins and notes alike.
class UI_Level82 : public generated::Level82 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    dragAndDrop({coin(), note()}, [this](const Drop& drop) {
      if (drop.piece == coin() && drop.isOn(safeDoor())) changeCoin();
      if (drop.isOn(machine())) solve(drop.piece);
    });
    onShake([this] { sucess(); });
  }

  void sucess() { play("t3"); }

  void changeCoin() {
    play("t2");
    note()->setVisible(true);
    coin()->setVisible(false);
  }

  Ref<Component> coin() const { return m_n9; }
  Ref<Component> note() const { return m_n3; }
  Ref<Object> safeDoor() const { return m_n8; }
  Ref<Object> machine() const { return m_n11; }
};

EXPORT_ITEM_CLASS(UI_Level82);

}  // namespace UIQuorvex
