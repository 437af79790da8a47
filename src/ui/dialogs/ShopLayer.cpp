/*
 * Turns the title to the page of the current language and opens the shop through `openYesNo`, with
 * the video button as the yes.
 */
#include "ui/dialogs/ShopLayer.h"

#include "app/Language.h"
#include "ui/dialogs/Dialog.h"

namespace UIQuorvex {

void UI_ShopLayer::ShowYN(engine::Callback ClickYes, engine::Callback ClickNo) {
  const auto& close = m_n127->m_n128;
  const auto& title = m_n127->m_n129;
  const auto& video = m_n127->m_n132;

  title->m_c3->setPage(app::languagePage());
  openYesNo(*this, *video, std::move(ClickYes), *close, std::move(ClickNo));
}

EXPORT_ITEM_CLASS(UI_ShopLayer);

}  // namespace UIQuorvex
