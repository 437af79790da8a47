#include "generated/UIQuorvex/Level021.h"

#include "levels/shared/Phone.h"
#include "levels/shared/Pinch.h"

namespace UIQuorvex {
using namespace levels;

// A bat is ready for bed only when it hangs upside down.
class UI_Level21 : public generated::Level21 {
  void Init() override {
    // One transition shows both marks; the one that is not meant waits off the screen.
    useMarks({.tick = m_n12, .cross = m_n11, .right = "t0"});
    setMultiTouch(false);
    onTurn(Home::Top, [this] { sucess(); });
    wrongOnTap({m_n7, m_n9, m_n10});  // Dog, rooster, cat.
    bat()->onClick.set([this] { Issleep ? solve(bat()) : showWrong(bat()); });
  }

  void sucess() {
    bat()->m_c1->setPage(1);
    Issleep = true;
  }

  Ref<UI_bianfu21> bat() const { return m_n8; }

  bool Issleep = false;  ///< The phone has been upside down, and the bat has nodded off.
};

EXPORT_ITEM_CLASS(UI_Level21);

}  // namespace UIQuorvex
