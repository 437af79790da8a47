/*
 * Tells the player that the keys do not suffice and offers a video as the yes. The message names a
 * price of 2, which has to agree with `kSkipPrice` in the level frame.
 */
#include "ui/dialogs/SkipLevelLayer.h"

#include "app/Language.h"
#include "ui/dialogs/Dialog.h"

namespace UIQuorvex {

void UI_SkipLevelLayer::ShowYN(engine::Callback ClickYes, engine::Callback ClickNo) {
  const auto& close = m_n127->m_n128;
  const auto& title = m_n127->m_n129;
  const auto& video = m_n127->m_n132;
  const auto& message = m_n127->m_n133;

  title->m_c3->setPage(app::languagePage());
  message->setText(
      app::inLanguage("It takes 2 keys to skip this level, the current key is insufficient.",
                      "跳过此关需要消费2个钥匙，当前钥匙不足。"));
  openYesNo(*this, *video, std::move(ClickYes), *close, std::move(ClickNo));
}

EXPORT_ITEM_CLASS(UI_SkipLevelLayer);

}  // namespace UIQuorvex
