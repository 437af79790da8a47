#include "generated/UIQuorvex/Level086.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// The football lies below the edge of the page, which scrolls once the wrench has pulled its nail.
class UI_Level86 : public generated::Level86 {
  void Init() override {
    scrollPane()->setTouchScrolling(false);
    useMarks({.tick = m_n8, .cross = m_n9});
    // With basketball, apple and shuttlecock.
    for (const auto& wrong :
         std::initializer_list<Ref<Object>>{wrench(), m_n2, m_n3, m_n4, word()}) {
      wrong->onClick.set([this, wrong] { showWrong(wrong); });
    }
    dragAndDrop({wrench()}, [this](const Drop& drop) {
      if (drop.isOn(nail())) pullNail();
    });
    m_n6->onClick.set([this] { solve(m_n6); });
    dragFreely({word()});
  }

  void pullNail() {
    wrench()->setOpaque(false);
    play("t2");
    scrollPane()->setTouchScrolling(true);
  }

  Ref<Component> wrench() const { return m_n1; }
  Ref<Object> nail() const { return m_n7; }
  Ref<Object> word() const { return m_n5; }
};

EXPORT_ITEM_CLASS(UI_Level86);

}  // namespace UIQuorvex
