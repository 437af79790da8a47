#pragma once

#include "app/Player.h"
#include "toolkit/objects/TextField.h"

namespace UIQuorvex {

/// What the screens with a key counter share: it follows the player's keys.
class ShowsKeys {
 public:
  void MyPlayer_playerKeysChangeEventHandler();

 protected:
  void followKeys(toolkit::Ref<toolkit::TextField> count);
  void stopFollowingKeys() { subscription_.reset(); }

 private:
  toolkit::Ref<toolkit::TextField> count_;
  app::Subscription subscription_;
};

}  // namespace UIQuorvex
