#pragma once

#include <string>

#include "engine/Clock.h"
#include "engine/Services.h"
#include "platform/common/Settings.h"

namespace platform {

/// Takes the place of the host activity. It logs every call and shows no advertisement, but answers
/// a video request after a second, so that keys can be earned.
class StandInHost : public engine::Host {
 public:
  StandInHost(std::string adObjectName, VideoAnswer answer)
      : adObjectName_(std::move(adObjectName)), answer_(answer) {}

  void call(const std::string& method) override;

  /// For the requests from now on.
  void setVideoAnswer(VideoAnswer answer) { answer_ = answer; }
  /// One answer now, whether it was asked for or not.
  void answerVideo(bool watched) const;

 private:
  std::string adObjectName_;
  VideoAnswer answer_;
  engine::Delays delays_;
};

}  // namespace platform
