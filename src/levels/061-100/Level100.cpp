#include "generated/UIQuorvex/Level100.h"

namespace UIQuorvex {
using namespace levels;

// The prize for a hundred puzzles is a handshake.
class UI_Level100 : public generated::Level100 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    wrongOnTap({m_n6, m_n7, m_n8});  // Sweet, bomb, money.
    hand()->onClick.set([this] { shakeHands(); });
  }

  void shakeHands() {
    hand()->onClick.clear();
    hand()->play("t0");
    after(1.5, [this] {
      showRight(hand());
      finishAfter(0.5);
    });
  }

  Ref<Component> hand() const { return m_n5; }
};

EXPORT_ITEM_CLASS(UI_Level100);

}  // namespace UIQuorvex
