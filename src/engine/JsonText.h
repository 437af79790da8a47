#pragma once

#include <string_view>

// What the JSON parser and writer share.
namespace engine::json_text {

inline constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// What a backslash and each letter stand for in a text.
inline constexpr std::string_view kEscapes = "\"\\/bfnrt";
inline constexpr std::string_view kEscaped = "\"\\/\b\f\n\r\t";

/// Neither escaped nor checked: printable ASCII but for the quote and the backslash.
inline bool isPlain(unsigned char character) {
  return character >= 0x20 && character < 0x80 && character != '"' && character != '\\';
}

}  // namespace engine::json_text
