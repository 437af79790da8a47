#pragma once

#include <memory>
#include <vector>

#include "engine/Clock.h"

namespace app {

/// Its handler is called for as long as this is held.
using Subscription = std::shared_ptr<engine::Callback>;

class ChangeEvent {
 public:
  [[nodiscard]] Subscription subscribe(engine::Callback handler);
  /// Calls the handlers in the order of subscription.
  void raise() const;

 private:
  std::vector<std::weak_ptr<engine::Callback>> handlers_;
};

/// Every set raises its event, even one that changes nothing.
class Player {
 public:
  int keys() const { return keys_; }
  void setKeys(int keys);
  /// Stamina. It is stored, but nothing spends it.
  int tili() const { return tili_; }
  void setTili(int tili);

  ChangeEvent playerKeysChangeEventHandler;
  ChangeEvent playerTiliChangeEventHandler;

 private:
  int keys_ = 0;
  int tili_ = 0;
};

}  // namespace app
