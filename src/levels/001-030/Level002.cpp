#include "generated/Level10/Level002.h"

namespace Level10 {
using namespace levels;

// The smallest animal is the word "animal", printed tiny in the question.
class UI_Level2 : public generated::Level2 {
  void Init() override {
    useMarks({.tick = m_n13, .cross = m_n12});
    if (isEnglish()) {
      m_n16->setVisible(false);  // The Chinese sentence, and its tiny word.
      m_n15zw->setVisible(false);
      rightOnTap(m_n7yw);
    } else {
      m_n14->setVisible(false);  // The English ones.
      m_n7yw->setVisible(false);
      rightOnTap(m_n15zw);
    }
    wrongOnTap({m_n1, m_n2, m_n3, m_n4});  // Monkey, bee, squirrel, turtle.
  }
};

EXPORT_ITEM_CLASS(UI_Level2);

}  // namespace Level10
