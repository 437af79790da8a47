#include "generated/UIQuorvex/Level096.h"

namespace UIQuorvex {
using namespace levels;

// Ten nines end a number, and ten more begin one.
class UI_Level96 : public generated::Level96 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    askFor({"20"}, {.input = m_n7, .clear = m_n5, .confirm = m_n3});
  }
};

EXPORT_ITEM_CLASS(UI_Level96);

}  // namespace UIQuorvex
