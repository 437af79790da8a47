/*
 * Turns JSON text into a tree of Json values by recursive descent. One cursor, `at_`, only moves
 * forward: a method finds it at the start of its piece and, on success, leaves it just behind. A
 * false result travels straight up to `parse`, with the place and the reason already kept by
 * `fail`; `integer` alone returns false without a fault, to hand the number to `real`. `parseJson`
 * makes a DataError of the kept fault, and `tryParseJson` drops it.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Utf8.h"

namespace engine {

using json_text::isPlain;
using json_text::kEscaped;
using json_text::kEscapes;

/// One pass over the text, building the values where they stay. Nothing throws: the first fault
/// stops it, and its place is kept.
class JsonParser {
 public:
  explicit JsonParser(std::string_view text)
      : begin_(text.data()), at_(begin_), end_(begin_ + text.size()) {}

  bool parse(Json& result) {
    // A UTF-8 byte order mark is allowed here, before the first value, and nowhere else between
    // values.
    if (end_ - at_ >= 3 && std::string_view(at_, 3) == "\xEF\xBB\xBF") at_ += 3;
    skipSpace();
    if (!value(result, 0)) return false;
    skipSpace();
    return at_ == end_ || fail(at_, "expected the end of the text");
  }

  // Call it only after `parse` has returned false, since the loop runs until it meets `faultAt_`.
  // Lines are counted here, so that a good text costs no counting. The column counts bytes from 1,
  // not characters.
  std::string failure() const {
    int line = 1;
    const char* lineStart = begin_;
    for (const char* at = begin_; at != faultAt_; ++at) {
      if (*at == '\n') {
        ++line;
        lineStart = at + 1;
      }
    }
    return "parse error at line " + std::to_string(line) + ", column " +
           std::to_string(faultAt_ - lineStart + 1) + ": " + fault_;
  }

 private:
  // Deep enough for any file of the game, and shallow enough for the stack of a phone.
  static constexpr int kDeepest = 512;

  // Returns false so that a caller can write `return fail(...)`. Only the pointer to `fault` is
  // kept, so it must outlive the parser, as a literal does.
  bool fail(const char* at, const char* fault) {
    faultAt_ = at;
    fault_ = fault;
    return false;
  }

  void skipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  // `out` must come in as null. The word null leaves it untouched, and a string or a large integer
  // is put into the union without destroying what was there.
  bool value(Json& out, int depth) {
    if (at_ == end_) return fail(at_, "expected a value");
    switch (*at_) {
      case '{':
        return depth < kDeepest ? object(out, depth) : fail(at_, "nested too deeply");
      case '[':
        return depth < kDeepest ? array(out, depth) : fail(at_, "nested too deeply");
      case '"':
        ++at_;
        out.kind_ = Json::Kind::String;
        // The union holds no live string yet, so one is constructed in place, and the text is then
        // read straight into it without a move.
        new (&out.text_) std::string();
        return text(out.text_);
      case 't':
        out = true;
        return literal("true");
      case 'f':
        out = false;
        return literal("false");
      case 'n':
        return literal("null");
      default:
        return number(out);
    }
  }

  // Stops at the first letter that differs, so "trux" is faulted at the x. Whatever follows the
  // word is left for the caller to judge.
  bool literal(std::string_view word) {
    for (const char letter : word) {
      if (at_ == end_ || *at_ != letter) return fail(at_, "expected a value");
      ++at_;
    }
    return true;
  }

  /// Steps over `c` if it comes next.
  bool take(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  bool array(Json& out, int depth) {
    ++at_;
    out = Json::array();
    std::vector<Json>& elements = out.elements_;
    skipSpace();
    if (take(']')) return true;
    for (;;) {
      // The new element is filled where it lies. The reference to it holds, because this vector
      // grows again only after the nested call has returned.
      if (!value(elements.emplace_back(), depth + 1)) return false;
      skipSpace();
      if (take(']')) return true;
      if (!take(',')) return fail(at_, "expected ',' or ']'");
      // After a comma a value must follow: in "[1,]" the bracket reaches `number`, which refuses
      // it.
      skipSpace();
    }
  }

  bool object(Json& out, int depth) {
    ++at_;
    out = Json::object();
    std::vector<Json::Member>& members = out.members_;
    skipSpace();
    if (take('}')) return true;
    for (;;) {
      if (!take('"')) return fail(at_, "expected a name in quotes");
      Json::Member& member = members.emplace_back();
      if (!text(member.first)) return false;
      skipSpace();
      if (!take(':')) return fail(at_, "expected ':'");
      skipSpace();
      // A name given twice keeps its first place and its last value.
      Json* target = &member.second;
      // Each new name is compared with all before it. {"a":1,"b":2,"a":3} becomes a = 3, b = 2.
      for (Json::Member& earlier : members) {
        if (&earlier != &member && earlier.first == member.first) {
          // This ends the life of `member`, so `target` moves to the earlier value and the loop is
          // left at once. That value is set back to null first, as `value` requires.
          members.pop_back();
          target = &earlier.second;
          *target = Json();
          break;
        }
      }
      if (!value(*target, depth + 1)) return false;
      skipSpace();
      if (take('}')) return true;
      if (!take(',')) return fail(at_, "expected ',' or '}'");
      skipSpace();
    }
  }

  /// After the opening quote. What needs no unescaping is copied a run at a time.
  bool text(std::string& out) {
    // `start` marks the beginning of what is not yet copied. Multi-byte characters are checked but
    // stay in the run, so copying waits for a quote or a backslash.
    const char* start = at_;
    for (;;) {
      while (at_ != end_ && isPlain(*at_)) ++at_;
      if (at_ == end_) return fail(at_, "a text is not closed");
      const unsigned char character = *at_;
      if (character >= 0x80) {
        const int length = utf8Sequence(at_, end_);
        if (length < 0) return fail(at_, "not UTF-8");
        at_ += length;
        continue;
      }
      out.append(start, at_);
      if (character == '"') {
        ++at_;
        return true;
      }
      if (character != '\\') return fail(at_, "a control character in a text must be escaped");
      if (!escape(out)) return false;
      start = at_;
    }
  }

  bool escape(std::string& out) {
    // Kept at the backslash, so that a fault in the escape as a whole points to where it begins.
    const char* const start = at_++;
    if (at_ == end_) return fail(at_, "a text is not closed");
    const char letter = *at_++;
    if (letter != 'u') {
      // The two tables run in parallel: the letter's index in `kEscapes` is that of its character
      // in `kEscaped`.
      const std::size_t found = kEscapes.find(letter);
      if (found == std::string_view::npos) return fail(start, "unknown escape");
      out += kEscaped[found];
      return true;
    }
    std::uint32_t code = 0;
    if (!hexDigits(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return fail(start, "a lone surrogate");
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return fail(start, "a lone surrogate");
      at_ += 2;
      if (!hexDigits(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return fail(start, "a lone surrogate");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, code);
    return true;
  }

  // `code` must start at 0, since each digit is shifted in from the right.
  bool hexDigits(std::uint32_t& code) {
    for (int count = 0; count < 4; ++count, ++at_) {
      // At the end of the text a 0 stands in, which is no digit and so leads to the fault below.
      const char digit = at_ == end_ ? 0 : *at_;
      code <<= 4;
      if (digit >= '0' && digit <= '9') {
        code |= digit - '0';
      } else if ((digit | 0x20) >= 'a' && (digit | 0x20) <= 'f') {
        code |= (digit | 0x20) - 'a' + 10;
      } else {
        return fail(at_, "expected four hexadecimal digits after \\u");
      }
    }
    return true;
  }

  static bool isDigit(char character) { return character >= '0' && character <= '9'; }

  bool digits() {
    if (at_ == end_ || !isDigit(*at_)) return fail(at_, "expected a digit");
    while (at_ != end_ && isDigit(*at_)) ++at_;
    return true;
  }

  bool number(Json& out) {
    const char* const start = at_;
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    if (at_ == end_ || !isDigit(*at_)) {
      return fail(at_, negative ? "expected a digit" : "expected a value");
    }
    // A leading zero stands alone. In "01" the 1 is left over, and the caller refuses it.
    if (*at_ == '0') {
      ++at_;
    } else {
      digits();
    }
    const char* const whole = at_;
    if (at_ != end_ && *at_ == '.') {
      ++at_;
      if (!digits()) return false;
    }
    const char* const exponent = at_;
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      ++at_;
      if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (!digits()) return false;
    }
    // Nothing was read after the whole part, so this is an integer if it fits; if not, the same
    // characters are read again as a double.
    if (at_ == whole && integer(out, start + negative, negative)) return true;
    return real(out, start, exponent);
  }

  /// False when it does not fit in 64 bits.
  bool integer(Json& out, const char* digit, bool negative) {
    std::uint64_t magnitude = 0;
    for (; digit != at_; ++digit) {
      const unsigned value = *digit - '0';
      // Tests before multiplying whether the next step would overflow. With 1844674407370955161 so
      // far, a 5 still fits and gives the largest value, but a 6 does not.
      if (magnitude > (std::numeric_limits<std::uint64_t>::max() - value) / 10) return false;
      magnitude = magnitude * 10 + value;
    }
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    if (negative) {
      // The smallest signed value lies one further from zero than the largest, so a magnitude of
      // 2^63 is still allowed here.
      if (magnitude > kLargest + 1) return false;
      // The subtraction wraps in unsigned arithmetic, and the cast makes it negative, which also
      // works for 2^63, where negating a signed value would overflow.
      out = static_cast<std::int64_t>(0 - magnitude);
    } else if (magnitude > kLargest) {
      // Json has no constructor for this kind, so the fields are set directly.
      out.kind_ = Json::Kind::Unsigned;
      out.unsigned_ = magnitude;
    } else {
      out = static_cast<std::int64_t>(magnitude);
    }
    return true;
  }

  bool real(Json& out, const char* start, const char* exponentAt) {
    // Up to 19 digits are exact in 64 bits, and a mantissa up to 2^53 and a power of ten up to
    // 10^22 are exact in a double, so that one multiplication or division rounds correctly.
    std::uint64_t mantissa = 0;
    int significant = 0;
    int exponent = 0;
    bool fraction = false;
    // Gathers the digits as a whole number and counts the decimals in `exponent`: 12.50 gives 1250
    // and -2, and 0.05 gives 5 and -2. Leading zeros are not significant but still move the point.
    for (const char* at = start + (*start == '-'); at != exponentAt; ++at) {
      if (*at == '.') {
        fraction = true;
      } else if (mantissa != 0 || *at != '0') {
        mantissa = mantissa * 10 + (*at - '0');
        significant += 1;
        exponent -= fraction;
        // A twentieth digit may overflow the mantissa. Leaving with `significant` at 20 sends the
        // number to `strtod`, which reads the characters afresh.
        if (significant > 19) break;
      } else {
        exponent -= fraction;
      }
    }
    if (exponentAt != at_) {
      const bool down = exponentAt[1] == '-';
      int given = 0;
      for (const char* at = exponentAt + 1; at != at_; ++at) {
        // The limit keeps `given` below 1000000, so a very long exponent cannot overflow the int.
        // A sign is passed over, as it is no digit.
        if (isDigit(*at) && given < 100000) given = given * 10 + (*at - '0');
      }
      exponent += down ? -given : given;
    }
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double number = 0;
    if (significant <= 19 && mantissa <= (std::uint64_t{1} << 53) && exponent >= -22 &&
        exponent <= 22) {
      number = static_cast<double>(mantissa);
      // A negative exponent divides, because 10^-n is not exact in a double while 10^n is: 1250 /
      // 100 gives 12.5.
      number = exponent < 0 ? number / kPowers[-exponent] : number * kPowers[exponent];
      if (*start == '-') number = -number;
    } else {
      // The game never sets a locale, so the C library reads '.' as the decimal point.
      number = std::strtod(std::string(start, at_).c_str(), nullptr);
      // Only a number too large for a double is a fault; one too close to zero is accepted as
      // `strtod` gives it.
      if (std::isinf(number)) return fail(start, "the number is too large");
    }
    out = number;
    return true;
  }

  // These point into the caller's text, which is not copied and must outlive the parser.
  const char* const begin_;
  const char* at_;
  const char* const end_;
  const char* faultAt_ = nullptr;
  const char* fault_ = "";
};

Json parseJson(std::string_view text, const std::string& file) {
  Json result;
  JsonParser parser(text);
  if (!parser.parse(result)) throw DataError(file + ": " + parser.failure());
  return result;
}

std::optional<Json> tryParseJson(std::string_view text) {
  Json result;
  if (!JsonParser(text).parse(result)) return std::nullopt;
  return result;
}

}  // namespace engine
