// Apart from the rest of adController, since it reaches up to the interface for its pop-up.

#include "bridges/HostCall.h"
#include "bridges/adController.h"
#include "bridges/soundController.h"
#include "ui/dialogs/LoadingLayer.h"

namespace bridges {

void adController::request_video(engine::Callback videocallback) {
  constexpr float kLoadingSeconds = 1;
  constexpr double kPretendedVideoSeconds = 1;

  _videocallback = std::move(videocallback);
  UIQuorvex::UI_LoadingLayer::CreateInstance()->ShowAndRemove(kLoadingSeconds);
  callHost("request_android_video", "AdVideo");
  if (engine::current().platform == engine::PlatformKind::Editor) {
    delays_.after(kPretendedVideoSeconds, [this] { callback_video(); });
  }
  soundController::instance->StopBGM();
}

}  // namespace bridges
