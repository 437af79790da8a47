#include "generated/Level10/Level008.h"

#include "levels/shared/Dragging.h"

namespace Level10 {
using namespace levels;

// The youngest is the baby elephant, hiding behind its mother.
class UI_Level8 : public generated::Level8 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = m_n5});
    dragFreely({m_n1});                    // The mother.
    wrongOnTap({m_n0, m_n2, m_n3, m_n1});  // Giraffe, hen, cow, mother.
    rightOnTap(m_n4);                      // The baby.
  }
};

EXPORT_ITEM_CLASS(UI_Level8);

}  // namespace Level10
