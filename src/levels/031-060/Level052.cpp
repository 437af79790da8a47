#include "generated/UIQuorvex/Level052.h"

namespace UIQuorvex {
using namespace levels;

// One of the ducklings has a pointed beak and no webs: it is a chick.
class UI_Level52 : public generated::Level52 {
  void Init() override {
    useMarks({.tick = m_n3, .cross = m_n4});
    wrongOnTap({m_n1}, Listen::Set);  // The crowd.
    rightOnTap(m_n5, Listen::Set);    // The hot spot over the chick.
  }
};

EXPORT_ITEM_CLASS(UI_Level52);

}  // namespace UIQuorvex
