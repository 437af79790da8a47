#include "generated/UIQuorvex/Level077.h"

namespace UIQuorvex {
using namespace levels;

// The counter gives up at twelve, so the player must count the rest of the 22 taps alone.
class UI_Level77 : public generated::Level77 {
  void Init() override {
    useMarks({.tick = m_n5, .cross = m_n6});
    button()->onClick.set([this] { countTap(); });
  }

  void countTap() {
    ++n;
    play("t2");
    if (n > 12) counter()->setVisible(false);
    counter()->setText(std::to_string(n));
    if (std::exchange(ifirst, false)) start();
  }

  void start() {
    i = 10;
    n = 0;
    // The opening tap is not counted, so the last attempt's count must not linger.
    counter()->setText("0");
    counter()->setVisible(true);
    time1();
  }

  void time1() {
    countdown()->setText(std::to_string(i));
    if (i == 0) return win();
    --i;
    after(1, [this] { time1(); });
  }

  void win() {
    ifirst = true;
    if (n != 22) return play("t0");
    showRight(button());
    setTouchable(false);
    finishAfter(1);
  }

  Ref<Object> button() const { return m_n1; }
  Ref<toolkit::TextField> countdown() const { return m_n2; }
  Ref<toolkit::TextField> counter() const { return m_n3; }

  int i = 10;          ///< Seconds left.
  int n = 0;           ///< Taps counted in this attempt.
  bool ifirst = true;  ///< The next tap starts an attempt.
};

EXPORT_ITEM_CLASS(UI_Level77);

}  // namespace UIQuorvex
