#include "generated/UIQuorvex/Level022.h"

namespace UIQuorvex {
using namespace levels;

// The fridge is only cold. It is the elephant who has caught one.
class UI_Level22 : public generated::Level22 {
  void Init() override {
    useMarks({.tick = m_n6, .cross = m_n4});
    hospital()->onClick.set([this] {
      playSound("right");
      play("t2");  // Its light flashes.
    });
    fridge()->onClick.set([this] { isopen ? showWrong(fridge()) : openFridge(); });
    rightOnTap(m_n1);  // The elephant.
  }

  void openFridge() {
    fridge()->m_c1->setPage(1);
    isopen = true;
  }

  Ref<Object> hospital() const { return m_n5; }
  Ref<UI_bingxiang22> fridge() const { return m_n0; }

  bool isopen = false;
};

EXPORT_ITEM_CLASS(UI_Level22);

}  // namespace UIQuorvex
