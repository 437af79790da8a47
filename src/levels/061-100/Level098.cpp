#include "generated/UIQuorvex/Level098.h"

namespace UIQuorvex {
using namespace levels;

// What doubles every day was half as much the day before.
class UI_Level98 : public generated::Level98 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    askFor({"27"}, {.input = m_n7, .clear = m_n5, .confirm = m_n3});
  }
};

EXPORT_ITEM_CLASS(UI_Level98);

}  // namespace UIQuorvex
