#include "generated/UIQuorvex/Level095.h"

namespace UIQuorvex {
using namespace levels;

// Each number is worth the loops in its digits.
class UI_Level95 : public generated::Level95 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    askFor({"6"}, {.input = m_n8, .clear = m_n5, .confirm = m_n6});
  }
};

EXPORT_ITEM_CLASS(UI_Level95);

}  // namespace UIQuorvex
