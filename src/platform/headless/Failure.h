#pragma once

#include <stdexcept>
#include <string>

#include "engine/Geometry.h"

namespace headless {

/// The game did not do, or did not allow, what a test asked for.
class Failure : public std::runtime_error {
 public:
  Failure(const std::string& expected, const std::string& got)
      : std::runtime_error("expected " + expected + ", got " + got) {}
};

// Values as a script would write them.
std::string inQuotes(const std::string& text);
std::string toText(float number);
std::string toText(engine::Vec2 point);

}  // namespace headless
