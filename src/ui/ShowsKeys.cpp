/*
 * Writes the player's key count into a text field, once when following starts and again at each
 * change event, until the subscription is reset.
 */
#include "ui/ShowsKeys.h"

#include "app/AppConfig.h"

namespace UIQuorvex {

using app::AppConfig;

void ShowsKeys::MyPlayer_playerKeysChangeEventHandler() {
  count_->setText(std::to_string(AppConfig::myPlayer.keys()));
}

void ShowsKeys::followKeys(toolkit::Ref<toolkit::TextField> count) {
  count_ = std::move(count);
  subscription_ = AppConfig::myPlayer.playerKeysChangeEventHandler.subscribe(
      [this] { MyPlayer_playerKeysChangeEventHandler(); });
  MyPlayer_playerKeysChangeEventHandler();
}

}  // namespace UIQuorvex
