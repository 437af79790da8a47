#include "generated/UIQuorvex/Level027.h"

namespace UIQuorvex {
using namespace levels;

// The queue stands before one shop, but everyone in it faces the other.
class UI_Level27 : public generated::Level27 {
  void Init() override {
    useMarks({.tick = m_n3, .cross = m_n4});
    wrongOnTap({m_n0, queue()});  // The left shop, the queue.
    rightOnTap(m_n2);             // The right shop.
  }

  // The scene's edge cuts off the last walker's leg, until the queue moves on.
  Ref<Object> queue() const { return m_n5->child("n1"); }
};

EXPORT_ITEM_CLASS(UI_Level27);

}  // namespace UIQuorvex
