#include "generated/Level10/Level001.h"

#include "levels/shared/Dragging.h"

namespace Level10 {
using namespace levels;

// The apple looks the smallest, but a chick hides behind the duck.
class UI_Level1 : public generated::Level1 {
  void Init() override {
    useMarks({.tick = m_n10, .cross = m_n9, .right = "t4", .wrong = "t5"});
    dragFreely({m_n4});                    // The duck.
    wrongOnTap({m_n6, m_n7, m_n8, m_n4});  // Puppy, lamp, apple, duck.
    rightOnTap(m_n5);                      // The chick.
  }
};

EXPORT_ITEM_CLASS(UI_Level1);

}  // namespace Level10
