#include "generated/UIQuorvex/Level050.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// Nothing in sight makes crops grow as fast as fertiliser and water mixed into a tonic.
class UI_Level50 : public generated::Level50 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = m_n7});
    dragAndDrop({sack(), bottle()}, [this](const Drop& drop) { mix(drop); });
    dragAndReturn({m_n2, m_n4});  // Farmer, sun.
    wrongOnTap({sack(), m_n2, bottle(), m_n4});
    tonic()->onClick.set([this] {
      tonic()->onClick.clear();
      showRight(tonic(), [this] { finish(); });
    });
  }

  void mix(const Drop& drop) {
    const Ref<Object> partner = drop.piece == sack() ? bottle() : sack();
    if (!drop.isOn(partner)) return drop.sendHome();
    tonic()->setPosition(partner->position());
    partner->setVisible(false);
    drop.piece->setVisible(false);
  }

  Ref<Component> sack() const { return m_n1; }
  Ref<Component> bottle() const { return m_n3; }
  Ref<Object> tonic() const { return m_n8; }
};

EXPORT_ITEM_CLASS(UI_Level50);

}  // namespace UIQuorvex
