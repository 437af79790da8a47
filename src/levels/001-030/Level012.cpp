/*
 * Gives each tree its own countdown, lowered by every tap on it, and sends out what the tree holds
 * when the count meets a set number. Further taps still play the tree's transition, but the count
 * runs on below zero and brings out nothing more.
 */
#include "generated/UIQuorvex/Level012.h"

namespace UIQuorvex {
using namespace levels;

// Three taps shake something out of each tree. The monkey's has more to give.
class UI_Level12 : public generated::Level12 {
  void Init() override {
    useMarks({.tick = m_n11, .cross = m_n12});
    wrongOnTap({pear(), apple(), peach(), monkey()});
    // The four trees.
    m_n0->onClick.set([this] {
      play("t2");
      if (--num1 == 0) bringOut(pear(), {108, 496});
    });
    m_n3->onClick.set([this] {
      play("t3");
      if (--num2 == 0) bringOut(apple(), {512, 486});
    });
    m_n4->onClick.set([this] {
      play("t4");
      // The count starts at 6, so the third tap leaves 3 and brings the monkey, and the sixth
      // leaves 0 and brings the banana, the right answer.
      if (--num3 == 3) bringOut(monkey(), {235, 975});
      if (num3 == 0) bringOut(banana(), {132, 1006});
    });
    m_n5->onClick.set([this] {
      play("t5");
      if (--num4 == 0) bringOut(peach(), {524, 1040});
    });
    rightOnTap(banana());
  }

  static void bringOut(const Ref<Object>& windfall, Vec2 landing) {
    windfall->setVisible(true);
    windfall->tweenMove(landing, 0.5);
  }

  Ref<Object> pear() const { return m_n6; }
  Ref<Object> apple() const { return m_n7; }
  Ref<Object> banana() const { return m_n8; }
  Ref<Object> peach() const { return m_n10; }
  Ref<Object> monkey() const { return m_n15; }

  // Taps until each tree is bare.
  int num1 = 3;
  int num2 = 3;
  int num3 = 6;
  int num4 = 3;
};

EXPORT_ITEM_CLASS(UI_Level12);

}  // namespace UIQuorvex
