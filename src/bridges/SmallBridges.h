#pragma once

#include <string>

#include "bridges/HostCall.h"
#include "bridges/Singleton.h"

// The rest of what the host offers and expects to find. The game itself uses none of it.
namespace bridges {

class exitController : public Singleton<exitController> {
 public:
  void reqExit() { callHost("exitVok9Game"); }
  void noInternet() { callHost("noInternet"); }
};

class rateController : public Singleton<rateController> {
 public:
  void reqRate() { callHost("rateme"); }
};

/// Accepts the host's reports, and does nothing about them.
class moregameController : public Singleton<moregameController> {
 public:
  bool onMessage(const std::string& method) override {
    return method == "callback_moregame" || method == "callbackfailed_moregame";
  }
};

/// Accepts the host's reports, and does nothing about them.
class adjustController : public Singleton<adjustController> {
 public:
  bool onMessage(const std::string& method) override {
    return method == "Adjust_IntelShowed" || method == "Adjust_VideoShowed";
  }
};

class platformController : public Singleton<platformController> {};

}  // namespace bridges
