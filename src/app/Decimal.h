#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace app {

/// Nothing unless the whole text is a decimal number from 0 that fits an int.
inline std::optional<int> parseCount(std::string_view text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end || value < 0) return std::nullopt;
  return value;
}

}  // namespace app
