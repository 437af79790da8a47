#include "generated/UIQuorvex/Level019.h"

#include "app/Interactivedesign.h"

namespace UIQuorvex {
using namespace levels;

// Nobody has been in the fridge twice, until level 18 has been won twice in one run.
class UI_Level19 : public generated::Level19 {
  void Init() override {
    useMarks({.tick = m_n7, .cross = m_n6});
    wrongOnTap({m_n1, m_n2, m_n3, m_n4});  // Dog, monkey, cat, sheep.
    elephant()->onClick.set([this] {
      app::Interactivedesign::Instance().level18gotime >= 2 ? confess() : showWrong(elephant());
    });
  }

  void confess() {
    elephant()->m_c1->setPage(1);
    setTouchable(false);
    showRight(elephant());
    finishAfter(1);
  }

  Ref<UI_daxiang19> elephant() const { return m_n5; }
};

EXPORT_ITEM_CLASS(UI_Level19);

}  // namespace UIQuorvex
