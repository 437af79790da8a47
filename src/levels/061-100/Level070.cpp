#include "generated/UIQuorvex/Level070.h"

#include "levels/shared/Dragging.h"

namespace UIQuorvex {
using namespace levels;

// An apple does not fit into a sentence, but the word on its label does.
class UI_Level70 : public generated::Level70 {
  void Init() override {
    useMarks({.tick = m_n5, .cross = m_n6});
    wrongOnTap({m_n1});  // The apple.
    dragFreely({word()});
    word()->onDragEnd.set([this] {
      const bool inGap = word()->x() < 250 && word()->y() > 150 && word()->y() < 300;
      if (inGap) {
        can = true;
        // A drop near enough counts, so the word settles where it reads as part of the sentence.
        word()->tweenMove(kInGap, 0.15);
      }
      // The word fills the blank, whose ends would otherwise peek out below its corners.
      gap()->setVisible(!inGap);
    });
    word()->onClick.set([this] { can ? Win() : showWrong(word()); });
  }

  void Win() {
    setTouchable(false);
    showRight(word());
    finish();
  }

  Ref<Object> word() const { return m_n4; }
  Ref<Object> gap() const { return m_n0->find("gap"); }

  static constexpr Vec2 kInGap{150, 250};
  bool can = false;  ///< The word has lain in the gap.
};

EXPORT_ITEM_CLASS(UI_Level70);

}  // namespace UIQuorvex
