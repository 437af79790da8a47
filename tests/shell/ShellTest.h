#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "platform/headless/Hand.h"
#include "platform/headless/ObjectPath.h"
#include "platform/headless/Session.h"

namespace tests {

using app::AppConfig;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// The whole game on a fresh install, not yet launched.
class ShellTest : public testing::Test {
 protected:
  static engine::Store& store() { return engine::current().store; }

  void launchWith(std::initializer_list<std::string> overrides) {
    session.overrides.insert(session.overrides.end(), overrides);
    session.launch();
  }

  /// Taps, and waits for whatever that opens.
  void tap(const std::string& path) {
    headless::Hand(session).tap(*headless::findObject(path));
    session.settle();
  }

  /// The log lines since the last call that begin with `start`, without it.
  Lines takeLog(const std::string& start = "") {
    Lines lines;
    for (const std::string& line : std::exchange(session.system.logLines, {})) {
      if (line.starts_with(start)) lines.push_back(line.substr(start.size()));
    }
    return lines;
  }

  headless::Session session{ASSET_FOLDER};
};

}  // namespace tests
