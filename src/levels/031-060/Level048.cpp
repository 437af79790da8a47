#include "generated/UIQuorvex/Level048.h"

namespace UIQuorvex {
using namespace levels;

// No single tag is the biggest size: X and L together are.
class UI_Level48 : public generated::Level48 {
  void Init() override {
    toggleOnTap(m_n1, s);
    toggleOnTap(m_n2, l);
    toggleOnTap(m_n3, x);
    toggleOnTap(m_n4, m);
    m_n5->onClick.set([this] { x&& l && !s && !m ? accept() : reject(); });  // The button.
  }

  static void toggleOnTap(const Ref<Component>& tag, bool& picked) {
    tag->onClick.set([tag, &picked] {
      tag->play(picked ? "t1" : "t0");
      picked = !picked;
    });
  }

  void accept() {
    play("t1");
    playSound("right");
    setTouchable(false);
    finish();
  }

  void reject() {
    play("t0");
    playSound("wrong");
    for (const auto& tag : std::initializer_list<Ref<Component>>{m_n1, m_n2, m_n3, m_n4}) {
      tag->play("t1");
    }
    s = l = x = m = false;
  }

  // Whether the tag with this letter is picked.
  bool s = false;
  bool l = false;
  bool x = false;
  bool m = false;
};

EXPORT_ITEM_CLASS(UI_Level48);

}  // namespace UIQuorvex
