/*
 * Links the close button to the start page, and makes the button "n14" of the n-th card open the
 * n-th store address.
 */
#include "ui/pages/moregame.h"

#include "app/AppEnterSceneController.h"
#include "engine/Engine.h"
#include "ui/pages/MainLayer.h"

namespace UIQuorvex {

void UI_moregame::Init() {
  const auto& close = m_n4;
  const auto& cards = m_n5;

  UI_MainLayer::link(*close, UI_MainLayer::kToStart);
  int index = 0;
  for (const std::string& address : app::AppEnterSceneController::Instance->storeAddresses) {
    const auto card = cards->childAt(index++);
    const auto getButton = card ? card->find("n14") : nullptr;
    // The index has already moved on by here, so the message counts the cards from 1.
    if (!getButton) {
      throw engine::DataError(std::string(URL) + ": card " + std::to_string(index) +
                              " has no button \"n14\"");
    }
    getButton->onClick.add([address] { engine::current().system.openUrl(address); });
  }
}

EXPORT_ITEM_CLASS(UI_moregame);

}  // namespace UIQuorvex
