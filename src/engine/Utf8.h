#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that are not UTF-8 are dropped.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
void appendUtf8(std::string& text, char32_t character);

/// The length of the UTF-8 sequence that starts at `at`. For an ill-formed one it is negative,
/// and its size is that of the longest start of a valid sequence there, at least 1: that is what
/// one U+FFFD stands for.
int utf8Sequence(const char* at, const char* end);

}  // namespace engine
