#include "generated/UIQuorvex/Level083.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// The sum that gives the banana's worth lies under the clear button.
class UI_Level83 : public generated::Level83 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    dragFreely({m_n4});  // The clear button.
    m_n4->setDragBounds(kScene, this);
    askFor({"75"}, {.input = m_n7, .clear = m_n4, .confirm = m_n5});
  }
};

EXPORT_ITEM_CLASS(UI_Level83);

}  // namespace UIQuorvex
