/*
 * Wires the start page's buttons to the shop and to the other pages. On a new day, if `havead` is
 * set, it moves on to the sign-in page by itself, with the click that a press would sound.
 */
#include "ui/pages/StartLayer.h"

#include "app/DayHelper.h"
#include "app/Interactivedesign.h"
#include "ui/Buttons.h"
#include "ui/LayerHelper.h"
#include "ui/pages/MainLayer.h"

namespace UIQuorvex {

void UI_StartLayer::Init() {
  const auto& keyCounter = m_n103;
  const auto& shop = m_n123;

  followKeys(keyCounter->m_n4);
  onPress(*keyCounter, LayerHelper::ShowShopLayer);
  onPress(*shop, LayerHelper::ShowShopLayer);
  UI_MainLayer::link(*m_n113, UI_MainLayer::kToSelection);
  UI_MainLayer::link(*m_n124, UI_MainLayer::kToSignIn);
  UI_MainLayer::link(*m_n143, UI_MainLayer::kToMoreGames);

  if (app::DayHelper::aNewDay() && app::Interactivedesign::Instance().havead) {
    playClick();
    UI_MainLayer::Instance->play(UI_MainLayer::kToSignIn);
  }
}

EXPORT_ITEM_CLASS(UI_StartLayer);

}  // namespace UIQuorvex
