#pragma once

#include <string>

namespace app {

struct RandomHelper {
  /// `length` random decimal digits.
  static std::string GenerateRandomCode(int length);
  static std::string GenerateVeryCode(int length) { return GenerateRandomCode(length); }
};

}  // namespace app
