#include "generated/Level10/Level003.h"

#include "levels/shared/Dragging.h"

namespace Level10 {
using namespace levels;

// The hungry man is the heaviest, once he has eaten the other three.
class UI_Level3 : public generated::Level3 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = m_n5});
    wrongOnTap({m_n0, m_n1, m_n2});  // Elephant, sheep, pig.
    dragAndDrop({m_n0, m_n1, m_n2}, [this](const Drop& drop) {
      if (drop.isOn(man())) eat(*drop.piece);
    });
    man()->onClick.add([this] { num == 0 ? solve(man()) : showWrong(man()); });
  }

  void eat(Component& animal) {
    --num;
    man()->play("t" + std::to_string(num));
    man()->setScale(man()->scale() + Vec2{0.05f, 0.05f});
    animal.RemoveUI();
  }

  Ref<Component> man() const { return m_n4; }

  int num = 3;  ///< Animals not yet eaten.
};

EXPORT_ITEM_CLASS(UI_Level3);

}  // namespace Level10
