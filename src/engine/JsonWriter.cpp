/*
 * Writes a Json tree as text, appending everything to one string. `JsonWriter` walks the tree
 * recursively and hands texts and doubles to the two helpers above it; `dump` and `dumpIndented`
 * run the same walk and differ only in the flag that turns on line breaks and spaces. Whatever the
 * values hold, writing reports no error: bad UTF-8 is replaced, and a number that JSON cannot
 * express becomes null.
 */
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

using json_text::isPlain;
using json_text::kEscaped;
using json_text::kEscapes;
using json_text::kReplacement;

// Used for member names as well as for values. Each round copies a run of plain characters, then
// deals with the one character that stopped it.
void writeText(std::string& out, std::string_view text) {
  out += '"';
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end) {
    const char* const start = at;
    while (at != end && isPlain(*at)) ++at;
    out.append(start, at);
    if (at == end) break;
    const unsigned char character = *at;
    if (character >= 0x80) {
      // A positive length is a good sequence, copied whole. Otherwise its absolute value is the
      // number of bytes to step over, and one U+FFFD stands for them all.
      const int length = utf8Sequence(at, end);
      if (length > 0) {
        out.append(at, length);
      } else {
        out += kReplacement;
      }
      at += std::abs(length);
      continue;
    }
    ++at;
    // The reverse of the parser's lookup. A slash is in the table too, but counts as plain, so it
    // never gets here and is written bare.
    if (const std::size_t found = kEscaped.find(static_cast<char>(character));
        found != std::string_view::npos) {
      out += '\\';
      out += kEscapes[found];
    } else {
      const char digits[] = "0123456789abcdef";
      out += "\\u00";
      out += digits[character >> 4];
      out += digits[character & 0xF];
    }
  }
  out += '"';
}

/// The shortest digits that read back as the same number, laid out as the saves have always had
/// them: a point and a zero after a whole number, and an exponent only for the very large or small.
void writeDouble(std::string& out, double number) {
  // JSON has no form for infinity or NaN, so these do not read back as numbers.
  if (!std::isfinite(number)) {
    out += "null";
    return;
  }
  // Zero equals minus zero, so only the sign bit tells them apart.
  if (number == 0) {
    out += std::signbit(number) ? "-0.0" : "0.0";
    return;
  }
  // The game never sets a locale, so the C library writes and reads '.' as the decimal point.
  char written[32];
  // Tries one more significant digit each time until the text reads back as the same double. 0.1
  // is done after one digit, and 17 are enough for any double.
  for (int precision = 1;; ++precision) {
    std::snprintf(written, sizeof written, "%.*e", precision - 1, number);
    if (precision == 17 || std::strtod(written, nullptr) == number) break;
  }
  // It reads [-]d.ddde±x.
  const char* at = written;
  if (*at == '-') out += *at++;
  std::string digits;
  for (; *at != 'e'; ++at) {
    if (*at != '.') digits += *at;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());
  // `at` stands on the 'e', so this reads the signed exponent. 1500 is written 1.5e+03, which
  // gives the digits "15" and point 4.
  const int point = std::atoi(at + 1) + 1;  // Where the point goes, after that many digits.
  // All digits lie before the point: "15" with point 4 is filled up to 1500.0.
  if (count <= point && point <= 15) {
    out += digits;
    out.append(point - count, '0');
    // Without the ".0" the parser would read the number back as an integer, not a double.
    out += ".0";
  } else if (0 < point && point <= 15) {
    out.append(digits, 0, point);
    out += '.';
    out.append(digits, point);
  } else if (-4 < point && point <= 0) {
    // The point lies before the digits: "5" with point -1 gives 0.05.
    out += "0.";
    out.append(-point, '0');
    out += digits;
  } else {
    // One digit goes before the point, and the exponent has at least two digits: 1e-05, 1e+15.
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits, 1);
    }
    const int exponent = point - 1;
    out += exponent < 0 ? "e-" : "e+";
    if (std::abs(exponent) < 10) out += '0';
    out += std::to_string(std::abs(exponent));
  }
}

}  // namespace

class JsonWriter {
 public:
  JsonWriter(std::string& out, bool indented) : out_(out), indented_(indented) {}

  // `depth` is the level of this value. Its children are indented one further, and its closing
  // bracket returns to `depth`.
  void write(const Json& json, int depth) {
    using Kind = Json::Kind;
    switch (json.kind_) {
      case Kind::Null:
        out_ += "null";
        break;
      case Kind::Bool:
        out_ += json.flag_ ? "true" : "false";
        break;
      case Kind::Integer:
        writeInteger(json.integer_);
        break;
      case Kind::Unsigned:
        writeInteger(json.unsigned_);
        break;
      case Kind::Double:
        writeDouble(out_, json.double_);
        break;
      case Kind::String:
        writeText(out_, json.text_);
        break;
      case Kind::Array:
        // Empty arrays and objects stay on one line even when indenting.
        if (json.elements_.empty()) {
          out_ += "[]";
          break;
        }
        out_ += '[';
        for (const Json& element : json.elements_) {
          // Comparing addresses finds the first element, the only one with no comma before it.
          if (&element != &json.elements_.front()) out_ += ',';
          breakLine(depth + 1);
          write(element, depth + 1);
        }
        breakLine(depth);
        out_ += ']';
        break;
      case Kind::Object:
        if (json.members_.empty()) {
          out_ += "{}";
          break;
        }
        out_ += '{';
        for (const Json::Member& member : json.members_) {
          if (&member != &json.members_.front()) out_ += ',';
          breakLine(depth + 1);
          writeText(out_, member.first);
          out_ += indented_ ? ": " : ":";
          write(member.second, depth + 1);
        }
        breakLine(depth);
        out_ += '}';
        break;
    }
  }

 private:
  template <class Integer>
  void writeInteger(Integer integer) {
    // The longest 64-bit integer takes 20 characters, sign included, so the conversion always
    // fits. It writes no final zero, hence the end pointer.
    char digits[24];
    out_.append(digits, std::to_chars(digits, digits + sizeof digits, integer).ptr);
  }

  void breakLine(int depth) {
    if (!indented_) return;
    out_ += '\n';
    out_.append(depth, ' ');
  }

  std::string& out_;
  bool indented_;
};

std::string Json::dump() const {
  std::string out;
  JsonWriter(out, false).write(*this, 0);
  return out;
}

std::string Json::dumpIndented() const {
  std::string out;
  JsonWriter(out, true).write(*this, 0);
  return out;
}

}  // namespace engine
