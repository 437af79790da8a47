/*
 * Pays keys with a sound and a notice, which the shorter payKeys words itself, and picks a claim
 * button's page by language: 3 to claim and 2 once claimed in English, otherwise 1 and 0.
 */
#include "ui/rewards/Rewards.h"

#include "app/AppConfig.h"
#include "app/Language.h"
#include "bridges/soundController.h"
#include "ui/dialogs/noticepop.h"

namespace UIQuorvex {

void payKeys(int count) {
  const std::string keys = std::to_string(count);
  payKeys(count,
          app::inLanguage("Successfully obtained " + keys + " keys", "成功获得钥匙" + keys + "把"));
}

void payKeys(int count, const std::string& notice) {
  bridges::soundController::instance->PlayingSound("getcoin");
  showNotice(notice);
  app::AppConfig::addKeys(count);
}

int claimPage() {
  return app::isEnglish() ? 3 : 1;
}

int claimedPage() {
  return app::isEnglish() ? 2 : 0;
}

}  // namespace UIQuorvex
