#pragma once

#include "bridges/Singleton.h"
#include "engine/Clock.h"

namespace bridges {

/// Asks the host for advertisements, and pays the reward of a video that was watched.
class adController : public Singleton<adController> {
 public:
  /// The reward runs once, if and when the host reports success, and replaces any that is still
  /// waiting. That may be long after its screen has gone, so it must hold whatever it uses.
  void request_video(engine::Callback videocallback);
  /// An interstitial.
  void request_intel();
  /// A banner now, and a new one every half minute.
  void request_banner();
  void banner();
  void remove_banner();
  void request_loadAd();
  // An advertisement within a feed.
  void request_xinxiliu();
  void request_hide_xinxiliu();

  // What the host calls, through `onMessage`.
  void callback_video();
  void callbackfailed_video();
  void callback_intel() {}
  void callbackfailed_intel() {}

  bool onMessage(const std::string& method) override;

 private:
  engine::Callback _videocallback;
  engine::Delays delays_;
};

}  // namespace bridges
