#include "generated/UIQuorvex/Level033.h"

#include "levels/shared/Dice.h"
#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// Gold ignores a magnet; the bag of iron leaps at it. A bag takes no tap until it has been tested.
class UI_Level33 : public generated::Level33 {
  void Init() override {
    useMarks({.tick = m_n2, .cross = m_n1});
    name1 = "n" + std::to_string(rand.roll(4, 12));
    dragAndDrop({magnet()}, &Drop::sendHome);
    magnet()->onDragMove.set([this] {
      for (const auto& bag : {m_n4, m_n5, m_n6, m_n7, m_n8, m_n9, m_n10, m_n11, m_n12}) {
        if (fingerIsOver(bag)) test(bag);
      }
    });
  }

  void test(const Ref<Component>& bag) {
    const bool iron = bag->name() == name1;
    bag->play(iron ? "t1" : "t0");
    bag->onClick.clear();
    iron ? rightOnTap(bag) : wrongOnTap({bag});
  }

  Ref<Component> magnet() const { return m_n3; }

  Dice rand;
  std::string name1;  ///< The editor name of the bag of iron.
};

EXPORT_ITEM_CLASS(UI_Level33);

}  // namespace UIQuorvex
