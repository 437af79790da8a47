/*
 * Holds the player's values and tells the subscribers of each set. The event keeps only weak
 * pointers, so letting go of a Subscription ends its calls.
 */
#include "app/Player.h"

namespace app {

Subscription ChangeEvent::subscribe(engine::Callback handler) {
  std::erase_if(handlers_, [](const auto& known) { return known.expired(); });
  auto subscription = std::make_shared<engine::Callback>(std::move(handler));
  handlers_.push_back(subscription);
  return subscription;
}

void ChangeEvent::raise() const {
  const auto handlers = handlers_;  // A handler may subscribe another.
  for (const auto& handler : handlers) {
    // The lock keeps a handler alive while it runs, even if it drops its own subscription.
    if (const Subscription held = handler.lock()) (*held)();
  }
}

void Player::setKeys(int keys) {
  keys_ = keys;
  playerKeysChangeEventHandler.raise();
}

void Player::setTili(int tili) {
  tili_ = tili;
  playerTiliChangeEventHandler.raise();
}

}  // namespace app
