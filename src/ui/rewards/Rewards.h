#pragma once

#include <string>

#include "bridges/adController.h"
#include "toolkit/Ref.h"

// What every offer of keys for a video shares.
namespace UIQuorvex {

/// Asks for a video whose reward is a method of `owner`, which may have been removed by then.
template <class T>
void requestVideo(T* owner, void (T::*reward)()) {
  bridges::adController::instance->request_video(
      [held = toolkit::Ref<T>(owner), reward] { (held.get()->*reward)(); });
}

/// Gives the player keys, with a jingle and a notice.
void payKeys(int count);
void payKeys(int count, const std::string& notice);

// The pages of a row's claim button, in the player's language.
int claimPage();
int claimedPage();

}  // namespace UIQuorvex
