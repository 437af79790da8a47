#include "generated/UIQuorvex/Level013.h"

#include "toolkit/input/LongPress.h"

namespace UIQuorvex {
using namespace levels;

// The deer is snowed in. A warm finger turns the drift to slush, and the slush to water.
class UI_Level13 : public generated::Level13 {
  void Init() override {
    useMarks({.tick = m_n9, .cross = m_n10, .right = "t2"});
    wrongOnTap({m_n0, m_n6});                                                     // House, girl.
    m_n8->addGesture<toolkit::LongPress>().onAction.set([this] { play("t3"); });  // The drift.
    m_n7->addGesture<toolkit::LongPress>().onAction.set([this] { play("t4"); });  // The slush.
    rightOnTap(m_n5);                                                             // The deer.
  }
};

EXPORT_ITEM_CLASS(UI_Level13);

}  // namespace UIQuorvex
