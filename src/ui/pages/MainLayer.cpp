/*
 * Sets up the pages and requests the ads, then turns presses into page transitions. `link` plays a
 * named transition, forwards or in reverse, unless one is already running; `likelyPages` uses the
 * same test.
 */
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

void UI_MainLayer::link(toolkit::Object& button, const char* pageTransition, bool reversed) {
  onPress(button, [pageTransition, reversed] {
    if (Instance->isChangingPage()) return;
    const auto transition = Instance->transition(pageTransition);
    reversed ? transition->playReverse() : transition->play();
  });
}

bool UI_MainLayer::isChangingPage() const {
  // Each transition that moves a page has to be in this list, or a press could start a second one
  // on top of it.
  for (const auto& change : {m_t0, m_t1, m_selectLevel, m_t4, m_showMoreGame}) {
    if (change->isRunning()) return true;
  }
  return false;
}

std::vector<toolkit::Ref<toolkit::Object>> UI_MainLayer::likelyPages() const {
  if (isChangingPage() || !m_n131->isShown()) return {};
  return {m_n130, m_n126};
}

EXPORT_ITEM_CLASS(UI_MainLayer);

}  // namespace UIQuorvex
