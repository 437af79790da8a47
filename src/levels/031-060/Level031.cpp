#include "generated/UIQuorvex/Level031.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// Ants move house before rain, so the cloud has to cover the sun.
class UI_Level31 : public generated::Level31 {
  void Init() override {
    useMarks({.tick = m_n11, .cross = m_n12, .right = "t2"});
    pos1 = elephant()->position();
    wrongOnTap({cloud(), m_n9, sun()});  // Cloud, anthill, sun.
    elephant()->onClick.set([this] { stamp(); });
    dragAndDrop({cloud()}, [this](const Drop& drop) {
      if (rained) return;  // The cloud may still be carried about, but the rain has begun.
      drop.isOn(sun()) ? rain() : drop.sendHome();
    });
  }

  void stamp() {
    play("t4");
    after(1, [this] {
      playSound("wrong");
      m_n12->setPosition(elephant()->position());  // The cross.
      play("t0", [this] { elephant()->setPosition(pos1); });
    });
  }

  void rain() {
    rained = true;
    showRight(cloud());
    after(2, [this] {
      setTouchable(false);
      play("t1");
      finish();
    });
  }

  Ref<Object> sun() const { return m_n1; }
  Ref<Component> cloud() const { return m_n5; }
  Ref<Object> elephant() const { return m_n0; }

  Vec2 pos1;            ///< Where the elephant stands between its tries.
  bool rained = false;  ///< The drop counts once.
};

EXPORT_ITEM_CLASS(UI_Level31);

}  // namespace UIQuorvex
