#include "generated/UIQuorvex/Level038.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// The computer cools down once the fan has swept over it six times.
class UI_Level38 : public generated::Level38 {
  void Init() override {
    useMarks({.tick = m_n8, .cross = m_n7});
    dragAndReturn({ice(), clock()});
    wrongOnTap({computer(), ice(), fan(), clock()});
    computer()->onRollOver.set([this] {
      if (!can) return;
      count += 10;
      if (count > 50) solve(computer());
    });
    dragAndDrop({fan()}, [this](const Drop&) { can = false; });
    fan()->onDragStart.add([this] { can = true; });
  }

  Ref<Object> computer() const { return m_n2; }
  Ref<Component> ice() const { return m_n3; }
  Ref<Component> fan() const { return m_n4; }
  Ref<Component> clock() const { return m_n5; }

  int count = 0;     ///< Ten for each sweep.
  bool can = false;  ///< The fan is being carried.
};

EXPORT_ITEM_CLASS(UI_Level38);

}  // namespace UIQuorvex
