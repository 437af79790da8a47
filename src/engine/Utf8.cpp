/*
 * Converts between UTF-8 bytes and code points, and measures a single sequence in place.
 * `decodeUtf8` gathers a character's bits first and judges the result afterwards, while
 * `utf8Sequence` builds no character and checks each byte against a range instead.
 */
#include "engine/Utf8.h"

namespace engine {
namespace {

/// How many bytes follow this first byte; -1 if it starts no character.
int trailingBytes(unsigned char first) {
  if (first < 0x80) return 0;
  // Covers the continuation bytes 0x80 to 0xBF, and 0xC0 and 0xC1, which could only begin overlong
  // forms.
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
    // A byte that does not continue the character is left unread, to start the next one: E2 82 41
    // drops the first two bytes and keeps the "A".
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
      character = (character << 6) | (text[i++] & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (missing == 0 && !surrogate && character <= 0x10FFFF) characters += character;
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) appendUtf8(text, character);
  return text;
}

void appendUtf8(std::string& text, char32_t character) {
  static constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  // For U+20AC `trailing` is 2: the lead is 0xE0 | 0x2 = 0xE2, and the loop adds 0x82 and 0xAC.
  text += static_cast<char>(kLead[trailing] | (character >> (6 * trailing)));
  for (int i = trailing - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | ((character >> (6 * i)) & 0x3F));
  }
}

int utf8Sequence(const char* at, const char* end) {
  const auto byte = [&](int index) { return static_cast<unsigned char>(at[index]); };
  // Read before any comparison with `end`, so the range must not be empty.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  int length = 4;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead < 0xC2 || lead > 0xF4) return -1;
  if (lead < 0xE0) {
    length = 2;
  } else if (lead < 0xF0) {
    length = 3;
    // Neither overlong forms nor the surrogates.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else {
    // Neither overlong forms nor beyond U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  for (int index = 1; index < length; ++index) {
    if (at + index == end || byte(index) < low || byte(index) > high) return -index;
    // Only the second byte can have a narrower range; later ones may be any continuation byte.
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

}  // namespace engine
