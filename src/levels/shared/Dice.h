#pragma once

#include <random>

#include "engine/Engine.h"

namespace levels {

/// A generator seeded from the clock when it is made, so that every opening draws anew.
class Dice {
 public:
  /// From `lowest` to `highest`, both included. The standard distributions are not used, since they
  /// differ between libraries and a seed must mean the same everywhere.
  int roll(int lowest, int highest) {
    return lowest + static_cast<int>(generator_() % (highest - lowest + 1));
  }

 private:
  std::mt19937 generator_{engine::current().system.tickCount()};
};

}  // namespace levels
