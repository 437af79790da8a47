#include "generated/UIQuorvex/Level039.h"

namespace UIQuorvex {
using namespace levels;

// Three apples look sound until a tap turns them round; only one of them is.
class UI_Level39 : public generated::Level39 {
  void Init() override {
    useMarks({.tick = m_n7, .cross = m_n6, .right = "t4", .wrong = "t3"});
    m_n1->onClick.set([this] { std::exchange(a, true) ? showWrong(m_n1) : play("t0"); });
    wrongOnTap({m_n2});  // Its worm shows from the start.
    m_n3->onClick.set([this] { std::exchange(b, true) ? solve(m_n3) : play("t2"); });
    m_n4->onClick.set([this] { std::exchange(c, true) ? showWrong(m_n4) : play("t1"); });
  }

  // Whether each of the three has been turned.
  bool a = false;
  bool b = false;
  bool c = false;
};

EXPORT_ITEM_CLASS(UI_Level39);

}  // namespace UIQuorvex
