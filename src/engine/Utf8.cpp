#include "engine/Utf8.h"

namespace engine {
namespace {

/// How many bytes follow this first byte; -1 if it starts no character.
int trailingBytes(unsigned char first) {
  if (first < 0x80) return 0;
  if (first < 0xC2) return -1;
  if (first < 0xE0) return 1;
  if (first < 0xF0) return 2;
  return first < 0xF5 ? 3 : -1;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto first = static_cast<unsigned char>(text[i++]);
    int missing = trailingBytes(first);
    char32_t character = missing > 0 ? first & (0x3F >> missing) : first;
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
      character = (character << 6) | (text[i++] & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (missing == 0 && !surrogate && character <= 0x10FFFF) characters += character;
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  static constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLead[trailing] | (character >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i) {
      text += static_cast<char>(0x80 | ((character >> (6 * i)) & 0x3F));
    }
  }
  return text;
}

}  // namespace engine
