#include "generated/UIQuorvex/Level030.h"

#include "levels/shared/Dragging.h"
#include "levels/shared/Phone.h"
#include "levels/shared/Pinch.h"

namespace UIQuorvex {
using namespace levels;

// A watermelon soda takes the soda first and the melon second, and nothing else.
class UI_Level30 : public generated::Level30 {
  void Init() override {
    useMarks({.tick = m_n10, .cross = m_n9});
    setMultiTouch(false);
    onTurn(Home::Top, [this] { sucess(); });
    wrongOnTap({juice(), apple(), bottle(), melon()});
    cup()->onClick.set([this] { num == 2 ? solve(cup()) : showWrong(cup()); });
    dragAndDrop({juice(), apple()}, [this](const Drop& drop) { refuse(drop); });
    dragAndDrop({bottle()}, [this](const Drop& drop) {
      num == 0 && drop.isOn(cup()) ? pour(drop, "t2") : refuse(drop);
    });
    dragAndDrop({melon()}, [this](const Drop& drop) {
      num == 1 && drop.isOn(cup()) ? pour(drop, "t3") : refuseMelon(drop);
    });
  }

  /// Upside down, things only wobble.
  void sucess() { play("t4"); }

  void pour(const Drop& drop, std::string_view transition) {
    play(transition);
    drop.piece->setVisible(false);
    ++num;
  }

  void refuse(const Drop& drop) {
    drop.sendHome();
    showWrong(drop.piece);
  }

  void refuseMelon(const Drop& drop) {
    drop.sendHome();
    playSound("wrong");
    m_n9->setPosition(drop.home);  // The cross, which is not shown for this.
  }

  Ref<Component> juice() const { return m_n4; }
  Ref<Component> apple() const { return m_n5; }
  Ref<Component> cup() const { return m_n6; }
  Ref<Component> bottle() const { return m_n7; }
  Ref<Component> melon() const { return m_n8; }

  int num = 0;  ///< How many of the two ingredients are in the cup.
};

EXPORT_ITEM_CLASS(UI_Level30);

}  // namespace UIQuorvex
