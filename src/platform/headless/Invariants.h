#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/Session.h"

namespace headless {

/// What must hold in one run, whatever the player does.
class Invariants {
 public:
  explicit Invariants(const Session& session);

  /// Looks at what has happened since the last call. Nothing if all is well.
  std::optional<std::string> violation();

 private:
  bool finishedTwice();
  std::optional<int> lostLevel();

  const std::vector<std::string>& log_;
  std::size_t linesRead_ = 0;
  int finishes_ = 0;
  std::vector<bool> passed_;
};

}  // namespace headless
