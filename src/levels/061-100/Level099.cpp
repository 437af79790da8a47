#include "generated/UIQuorvex/Level099.h"

namespace UIQuorvex {
using namespace levels;

// The time is in the gaps: two for three strokes, ten for eleven.
class UI_Level99 : public generated::Level99 {
  void Init() override {
    useMarks({.tick = m_n1, .cross = m_n2});
    askFor({"20"}, {.input = m_n7, .clear = m_n5, .confirm = m_n3});
  }
};

EXPORT_ITEM_CLASS(UI_Level99);

}  // namespace UIQuorvex
