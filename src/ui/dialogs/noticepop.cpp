/*
 * Shows the text above everything and plays `m_t0`, whose end removes the pop-up.
 */
#include "ui/dialogs/noticepop.h"

#include "ui/dialogs/Dialog.h"

namespace UIQuorvex {

void UI_noticepop::showContent(const std::string& content) {
  m_n129->setText(content);
  setSortingOrder(kAboveEverything);
  ShowUI();
  m_t0->play([this] { RemoveUI(); });
}

EXPORT_ITEM_CLASS(UI_noticepop);

}  // namespace UIQuorvex
