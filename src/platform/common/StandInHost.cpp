/*
 * Logs each call and answers a video request later, with a message to a named object in the scene.
 */
#include "platform/common/StandInHost.h"

#include "engine/Engine.h"

namespace platform {

void StandInHost::call(const std::string& method) {
  constexpr double kVideoSeconds = 1;

  engine::log("host: " + method);
  if (method != "request_android_video" || answer_ == VideoAnswer::Silent) return;
  // The outcome is settled when the request is made; a later setVideoAnswer leaves an answer
  // already on its way unchanged.
  const bool watched = answer_ == VideoAnswer::Watched;
  delays_.after(kVideoSeconds, [this, watched] { answerVideo(watched); });
}

void StandInHost::answerVideo(bool watched) const {
  engine::current().scene.sendMessage(adObjectName_,
                                      watched ? "callback_video" : "callbackfailed_video");
}

}  // namespace platform
