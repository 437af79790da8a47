/*
 * Offers 2 keys for a video. GetKey removes the row and sets isNewUserGiftGet to 1, and the
 * sign-in page adds this row only while that value is 0.
 */
#include "ui/rewards/xinshoulibaoComp.h"

#include "app/Language.h"
#include "app/Prefs.h"
#include "ui/Buttons.h"
#include "ui/rewards/Rewards.h"

namespace UIQuorvex {

toolkit::Ref<UI_xinshoulibaoComp> UI_xinshoulibaoComp::Init() {
  const auto& claim = m_n146;

  m_c1->setPage(app::languagePage());
  claim->m_c1->setPage(claimPage());
  onPress(*claim, [this] { requestVideo(this, &UI_xinshoulibaoComp::GetKey); });
  return this;
}

void UI_xinshoulibaoComp::GetKey() {
  RemoveUI();
  payKeys(2);
  app::Prefs::isNewUserGiftGet.set(1);
}

EXPORT_ITEM_CLASS(UI_xinshoulibaoComp);

}  // namespace UIQuorvex
