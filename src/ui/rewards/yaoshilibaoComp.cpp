/*
 * Offers 1 key for a video. Unlike the rows of tasks and of the new player's gift, this one stays
 * after paying, with its button turned to the claimed page.
 */
#include "ui/rewards/yaoshilibaoComp.h"

#include "app/Language.h"
#include "ui/Buttons.h"
#include "ui/rewards/Rewards.h"

namespace UIQuorvex {

toolkit::Ref<UI_yaoshilibaoComp> UI_yaoshilibaoComp::Init() {
  const auto& claim = m_n147;

  m_c1->setPage(app::languagePage());
  claim->m_c1->setPage(claimPage());
  onPress(*claim, [this] { requestVideo(this, &UI_yaoshilibaoComp::GetKey); });
  return this;
}

void UI_yaoshilibaoComp::GetKey() {
  m_n147->m_c1->setPage(claimedPage());
  payKeys(1);
}

EXPORT_ITEM_CLASS(UI_yaoshilibaoComp);

}  // namespace UIQuorvex
