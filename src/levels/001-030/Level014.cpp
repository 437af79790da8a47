#include "generated/UIQuorvex/Level014.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// The workout never ends, but the word "skip" comes loose and fits the blank button.
class UI_Level14 : public generated::Level14 {
  void Init() override {
    dragAndDrop({m_n12}, [this](const Drop& drop) {  // The loose word.
      if (drop.isOn(button())) labelButton(*drop.piece);
    });
    button()->onClick.add([this] {
      if (can2) skip();
    });
    m_n1->onClick.add([this] { cheerOn("t2"); });  // The runner.
    m_n4->onClick.add([this] { cheerOn("t1"); });  // The weightlifter.
  }

  void labelButton(Object& word) {
    m_n8->setText("跳过");  // The machine speaks Chinese, whatever the player does.
    can2 = true;
    word.setVisible(false);
  }

  void skip() {
    setTouchable(false);
    playSound("right");
    play("t5");
    finish();
  }

  /// Sounds like progress, and is none.
  void cheerOn(std::string_view effort) {
    if (!can1) return;
    playSound("right");
    play(effort);
    can1 = false;
    after(1, [this] { can1 = true; });
  }

  Ref<Object> button() const { return m_n7; }

  bool can1 = true;   ///< The two athletes have their breath back.
  bool can2 = false;  ///< The button has its word.
};

EXPORT_ITEM_CLASS(UI_Level14);

}  // namespace UIQuorvex
