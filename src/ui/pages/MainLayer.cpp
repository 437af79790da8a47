#include "ui/pages/MainLayer.h"

#include "bridges/adController.h"
#include "ui/Buttons.h"

namespace UIQuorvex {

void UI_MainLayer::Init() {
  m_n133->Init();  // More games.
  m_n131->Init();  // Start.
  m_n130->Init();  // Level selection.
  m_n126->Init();  // Sign-in.
  bridges::adController::instance->request_banner();
  bridges::adController::instance->request_loadAd();
}

void UI_MainLayer::link(toolkit::Object& button, const char* pageTransition) {
  onPress(button, [pageTransition] { Instance->play(pageTransition); });
}

EXPORT_ITEM_CLASS(UI_MainLayer);

}  // namespace UIQuorvex
