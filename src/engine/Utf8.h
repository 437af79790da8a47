#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that are not UTF-8 are dropped.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine
