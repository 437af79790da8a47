/*
 * Draws each digit separately from std::random_device, so zeros may lead; a length of 0 or less
 * gives an empty text.
 */
#include "app/RandomHelper.h"

#include <random>

namespace app {

std::string RandomHelper::GenerateRandomCode(int length) {
  std::random_device entropy;
  std::uniform_int_distribution<int> digit('0', '9');
  std::string code;
  while (std::ssize(code) < length) code += static_cast<char>(digit(entropy));
  return code;
}

}  // namespace app
