/*
 * Shows a tip above everything until it is closed. There is no yes here, so the one button is
 * wired directly instead of through `openYesNo`.
 */
#include "ui/dialogs/TipLevelLayer.h"

#include "app/Language.h"
#include "ui/dialogs/Dialog.h"

namespace UIQuorvex {

void UI_TipLevelLayer::showContent(const std::string& content) {
  const auto& close = m_n127->m_n128;
  const auto& title = m_n127->m_n129;
  const auto& tip = m_n127->m_n133;

  title->m_c3->setPage(app::languagePage());
  onPress(*close, [this] { RemoveUI(); });
  tip->setText(content);
  setSortingOrder(kAboveEverything);
  ShowUI();
}

EXPORT_ITEM_CLASS(UI_TipLevelLayer);

}  // namespace UIQuorvex
