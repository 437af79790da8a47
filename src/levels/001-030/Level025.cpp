#include "generated/UIQuorvex/Level025.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// The one that is red inside is a watermelon, and it lies behind the pumpkin.
class UI_Level25 : public generated::Level25 {
  void Init() override {
    useMarks({.tick = m_n7, .cross = m_n6});
    wrongOnTap({m_n1, m_n2, m_n3, m_n4});  // Cucumber, wax gourd, pumpkin, eggplant.
    dragFreely({m_n3});                    // The pumpkin.
    rightOnTap(m_n5);                      // The watermelon.
  }
};

EXPORT_ITEM_CLASS(UI_Level25);

}  // namespace UIQuorvex
