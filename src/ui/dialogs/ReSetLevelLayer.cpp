/*
 * Fills the dialog with the caller's question, turns its title and yes button to the page of the
 * current language, and hands both buttons to `openYesNo`. Only the close button removes the
 * dialog by itself.
 */
#include "ui/dialogs/ReSetLevelLayer.h"

#include "app/Language.h"
#include "ui/dialogs/Dialog.h"

namespace UIQuorvex {

void UI_ReSetLevelLayer::ShowYN(const std::string& StrContent, engine::Callback ClickYes,
                                engine::Callback ClickNo) {
  const auto& question = m_n127->m_n133;
  const auto& title = m_n127->m_n138;
  const auto& yes = m_n127->m_n140;
  const auto& close = m_n127->m_n141;

  question->setText(StrContent);
  title->m_c3->setPage(app::languagePage());
  yes->m_c1->setPage(app::languagePage());
  openYesNo(*this, *yes, std::move(ClickYes), *close, std::move(ClickNo));
}

EXPORT_ITEM_CLASS(UI_ReSetLevelLayer);

}  // namespace UIQuorvex
