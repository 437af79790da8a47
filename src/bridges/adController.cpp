/*
 * Passes requests for advertisements to the host and handles its reports on videos. Reports arrive
 * by name in `onMessage`, which picks the matching method; the work then waits in `delays_` for a
 * later frame. A success restarts the music and pays the waiting reward, while a failure only
 * restarts the music. `soundController::instance` must exist by then.
 */
#include "bridges/adController.h"

#include <utility>

#include "bridges/HostCall.h"
#include "bridges/soundController.h"

namespace bridges {
namespace {

/// Puts work off to a later frame, out of the call that asked for it.
constexpr double kOneFrame = 0.016;
constexpr double kBannerSeconds = 30;

}  // namespace

void adController::request_intel() {
  callHost("request_android_intel", "AdInter");
}

void adController::request_banner() {
  banner();
  // The lambdas may hold `this` because `delays_` is a member: once it is destroyed, none of them
  // runs.
  delays_.every(kBannerSeconds, [this] { delays_.after(kOneFrame, [this] { banner(); }); });
}

void adController::banner() {
  callHost("request_android_banner", "AdBanner");
}

void adController::remove_banner() {
  callHost("remove_android_banner");
}

void adController::request_loadAd() {
  callHost("request_android_loadAD");
}

void adController::request_xinxiliu() {
  callHost("request_android_xinxiliu", "Addxinxiliu");
}

void adController::request_hide_xinxiliu() {
  callHost("request_android_hide_xinxiliu");
}

void adController::callback_video() {
  delays_.after(kOneFrame, [this] {
    soundController::instance->PlayBGM();
    // The reward is taken out before it runs, so a second report finds nothing to pay, and a video
    // requested by the reward itself keeps its own callback.
    if (const engine::Callback reward = std::exchange(_videocallback, nullptr)) {
      reward();
      engine::current().analytics.event("callback_video");
    }
  });
}

void adController::callbackfailed_video() {
  delays_.after(kOneFrame, [] { soundController::instance->PlayBGM(); });
}

// Returns true only for a name in the table, which must match exactly.
bool adController::onMessage(const std::string& method) {
  static constexpr std::pair<const char*, void (adController::*)()> kCallbacks[] = {
      {"callback_video", &adController::callback_video},
      {"callbackfailed_video", &adController::callbackfailed_video},
      {"callback_intel", &adController::callback_intel},
      {"callbackfailed_intel", &adController::callbackfailed_intel},
  };
  for (const auto& [name, callback] : kCallbacks) {
    if (method != name) continue;
    (this->*callback)();
    return true;
  }
  return false;
}

}  // namespace bridges
