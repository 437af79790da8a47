#include "generated/UIQuorvex/Level079.h"

namespace UIQuorvex {
using namespace levels;

// The letters are the top row of a keyboard.
class UI_Level79 : public generated::Level79 {
  void Init() override {
    useMarks({.tick = m_n8, .cross = m_n7});
    askFor({"o", "O"}, {.input = m_n3, .clear = m_n4, .confirm = m_n5});
  }
};

EXPORT_ITEM_CLASS(UI_Level79);

}  // namespace UIQuorvex
