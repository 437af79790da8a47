/*
 * Formats values for failure messages and scripts.
 */
#include "platform/headless/Failure.h"

#include <iomanip>
#include <sstream>

namespace headless {

std::string inQuotes(const std::string& text) {
  std::ostringstream out;
  // Quotes and backslashes inside the text get a backslash, so its end stays clear.
  out << std::quoted(text);
  return out.str();
}

std::string toText(float number) {
  std::ostringstream out;
  // Streams keep six significant digits by default: 1234567 becomes 1.23457e+06.
  out << number;
  return out.str();
}

std::string toText(engine::Vec2 point) {
  return toText(point.x) + ' ' + toText(point.y);
}

}  // namespace headless
