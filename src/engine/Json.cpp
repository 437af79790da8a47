#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace engine {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

/// The length of the UTF-8 sequence that starts at `at`. For an ill-formed one it is negative,
/// and its size is that of the longest start of a valid sequence there, at least 1: that is what
/// one U+FFFD stands for.
int utf8Sequence(const char* at, const char* end) {
  const auto byte = [&](int index) { return static_cast<unsigned char>(at[index]); };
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
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

void appendUtf8(std::string& text, std::uint32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
    return;
  }
  char bytes[4];
  int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  for (int index = length - 1; index > 0; --index, code >>= 6) {
    bytes[index] = static_cast<char>(0x80 | (code & 0x3F));
  }
  bytes[0] = static_cast<char>((0xF00 >> length) | code);
  text.append(bytes, length);
}

// What a backslash and each letter stand for in a text.
constexpr std::string_view kEscapes = "\"\\/bfnrt";
constexpr std::string_view kEscaped = "\"\\/\b\f\n\r\t";

const std::string& noText() {
  static const std::string empty;
  return empty;
}

template <class T>
const std::vector<T>& none() {
  static const std::vector<T> empty;
  return empty;
}

// The writer.

/// Neither escaped nor checked: printable ASCII but for the quote and the backslash.
bool isPlain(unsigned char character) {
  return character >= 0x20 && character < 0x80 && character != '"' && character != '\\';
}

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
  if (!std::isfinite(number)) {
    out += "null";
    return;
  }
  if (number == 0) {
    out += std::signbit(number) ? "-0.0" : "0.0";
    return;
  }
  // The game never sets a locale, so the C library writes and reads '.' as the decimal point.
  char written[32];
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
  const int point = std::atoi(at + 1) + 1;  // Where the point goes, after that many digits.
  if (count <= point && point <= 15) {
    out += digits;
    out.append(point - count, '0');
    out += ".0";
  } else if (0 < point && point <= 15) {
    out.append(digits, 0, point);
    out += '.';
    out.append(digits, point);
  } else if (-4 < point && point <= 0) {
    out += "0.";
    out.append(-point, '0');
    out += digits;
  } else {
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

// The value.

Json Json::array(std::vector<Json> elements) {
  Json json;
  json.kind_ = Kind::Array;
  new (&json.elements_) std::vector<Json>(std::move(elements));
  return json;
}

Json Json::object(std::vector<Member> members) {
  Json json;
  json.kind_ = Kind::Object;
  new (&json.members_) std::vector<Member>(std::move(members));
  return json;
}

Json::Json(const Json& other) : kind_(Kind::Null), integer_(0) {
  switch (other.kind_) {
    case Kind::String:
      new (&text_) std::string(other.text_);
      break;
    case Kind::Array:
      new (&elements_) std::vector<Json>(other.elements_);
      break;
    case Kind::Object:
      new (&members_) std::vector<Member>(other.members_);
      break;
    default:
      std::memcpy(&integer_, &other.integer_, sizeof integer_);
  }
  kind_ = other.kind_;
}

Json::Json(Json&& other) noexcept : kind_(Kind::Null), integer_(0) {
  take(other);
}

// Each copies or takes `other` first, since it may be a part of this.

Json& Json::operator=(const Json& other) {
  if (this != &other) *this = Json(other);
  return *this;
}

Json& Json::operator=(Json&& other) noexcept {
  if (this != &other) {
    Json taken(std::move(other));
    reset();
    take(taken);
  }
  return *this;
}

void Json::reset() {
  switch (kind_) {
    case Kind::String:
      text_.~basic_string();
      break;
    case Kind::Array:
      elements_.~vector();
      break;
    case Kind::Object:
      members_.~vector();
      break;
    default:
      break;
  }
  kind_ = Kind::Null;
  integer_ = 0;
}

void Json::take(Json& other) noexcept {
  switch (other.kind_) {
    case Kind::String:
      new (&text_) std::string(std::move(other.text_));
      break;
    case Kind::Array:
      new (&elements_) std::vector<Json>(std::move(other.elements_));
      break;
    case Kind::Object:
      new (&members_) std::vector<Member>(std::move(other.members_));
      break;
    default:
      std::memcpy(&integer_, &other.integer_, sizeof integer_);
  }
  kind_ = other.kind_;
  other.reset();
}

bool Json::isInt32() const {
  return kind_ == Kind::Integer && integer_ >= std::numeric_limits<std::int32_t>::min() &&
         integer_ <= std::numeric_limits<std::int32_t>::max();
}

double Json::number() const {
  switch (kind_) {
    case Kind::Integer:
      return static_cast<double>(integer_);
    case Kind::Unsigned:
      return static_cast<double>(unsigned_);
    case Kind::Double:
      return double_;
    default:
      return 0;
  }
}

float Json::toFloat() const {
  switch (kind_) {
    case Kind::Integer:
      return static_cast<float>(integer_);
    case Kind::Unsigned:
      return static_cast<float>(unsigned_);
    default:
      return static_cast<float>(number());
  }
}

const std::string& Json::text() const {
  return isString() ? text_ : noText();
}

const std::vector<Json>& Json::elements() const {
  return isArray() ? elements_ : none<Json>();
}

const std::vector<Json::Member>& Json::members() const {
  return isObject() ? members_ : none<Member>();
}

const Json* Json::find(std::string_view key) const {
  if (!isObject()) return nullptr;
  for (const Member& member : members_) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

Json* Json::find(std::string_view key) {
  return const_cast<Json*>(static_cast<const Json*>(this)->find(key));
}

void Json::push(Json element) {
  if (isArray()) elements_.push_back(std::move(element));
}

void Json::set(std::string_view key, Json value) {
  if (Json* const found = find(key)) {
    *found = std::move(value);
  } else if (isObject()) {
    members_.emplace_back(std::string(key), std::move(value));
  }
}

// The writer.

class JsonWriter {
 public:
  JsonWriter(std::string& out, bool indented) : out_(out), indented_(indented) {}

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
        if (json.elements_.empty()) {
          out_ += "[]";
          break;
        }
        out_ += '[';
        for (const Json& element : json.elements_) {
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

// The parser.

/// One pass over the text, building the values where they stay. Nothing throws: the first fault
/// stops it, and its place is kept.
class JsonParser {
 public:
  explicit JsonParser(std::string_view text)
      : begin_(text.data()), at_(begin_), end_(begin_ + text.size()) {}

  bool parse(Json& result) {
    if (end_ - at_ >= 3 && std::string_view(at_, 3) == "\xEF\xBB\xBF") at_ += 3;
    skipSpace();
    if (!value(result, 0)) return false;
    skipSpace();
    return at_ == end_ || fail(at_, "expected the end of the text");
  }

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

  bool fail(const char* at, const char* fault) {
    faultAt_ = at;
    fault_ = fault;
    return false;
  }

  void skipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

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

  bool literal(std::string_view word) {
    for (const char letter : word) {
      if (at_ == end_ || *at_ != letter) return fail(at_, "expected a value");
      ++at_;
    }
    return true;
  }

  bool array(Json& out, int depth) {
    ++at_;
    out = Json::array();
    std::vector<Json>& elements = out.elements_;
    skipSpace();
    if (at_ != end_ && *at_ == ']') {
      ++at_;
      return true;
    }
    for (;;) {
      if (!value(elements.emplace_back(), depth + 1)) return false;
      skipSpace();
      if (at_ != end_ && *at_ == ',') {
        ++at_;
        skipSpace();
      } else if (at_ != end_ && *at_ == ']') {
        ++at_;
        return true;
      } else {
        return fail(at_, "expected ',' or ']'");
      }
    }
  }

  bool object(Json& out, int depth) {
    ++at_;
    out = Json::object();
    std::vector<Json::Member>& members = out.members_;
    skipSpace();
    if (at_ != end_ && *at_ == '}') {
      ++at_;
      return true;
    }
    for (;;) {
      if (at_ == end_ || *at_ != '"') return fail(at_, "expected a name in quotes");
      ++at_;
      Json::Member& member = members.emplace_back();
      if (!text(member.first)) return false;
      skipSpace();
      if (at_ == end_ || *at_ != ':') return fail(at_, "expected ':'");
      ++at_;
      skipSpace();
      // A name given twice keeps its first place and its last value.
      Json* target = &member.second;
      for (Json::Member& earlier : members) {
        if (&earlier != &member && earlier.first == member.first) {
          members.pop_back();
          target = &earlier.second;
          *target = Json();
          break;
        }
      }
      if (!value(*target, depth + 1)) return false;
      skipSpace();
      if (at_ != end_ && *at_ == ',') {
        ++at_;
        skipSpace();
      } else if (at_ != end_ && *at_ == '}') {
        ++at_;
        return true;
      } else {
        return fail(at_, "expected ',' or '}'");
      }
    }
  }

  /// After the opening quote. What needs no unescaping is copied a run at a time.
  bool text(std::string& out) {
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
    const char* const start = at_++;
    if (at_ == end_) return fail(at_, "a text is not closed");
    const char letter = *at_++;
    if (letter != 'u') {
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

  bool hexDigits(std::uint32_t& code) {
    for (int count = 0; count < 4; ++count, ++at_) {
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
    if (at_ == whole && integer(out, start + negative, negative)) return true;
    return real(out, start, exponent);
  }

  /// False when it does not fit in 64 bits.
  bool integer(Json& out, const char* digit, bool negative) {
    std::uint64_t magnitude = 0;
    for (; digit != at_; ++digit) {
      const unsigned value = *digit - '0';
      if (magnitude > (std::numeric_limits<std::uint64_t>::max() - value) / 10) return false;
      magnitude = magnitude * 10 + value;
    }
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    if (negative) {
      if (magnitude > kLargest + 1) return false;
      out = static_cast<std::int64_t>(0 - magnitude);
    } else if (magnitude > kLargest) {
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
    for (const char* at = start + (*start == '-'); at != exponentAt; ++at) {
      if (*at == '.') {
        fraction = true;
      } else if (mantissa != 0 || *at != '0') {
        mantissa = mantissa * 10 + (*at - '0');
        significant += 1;
        exponent -= fraction;
        if (significant > 19) break;
      } else {
        exponent -= fraction;
      }
    }
    if (exponentAt != at_) {
      const bool down = exponentAt[1] == '-';
      int given = 0;
      for (const char* at = exponentAt + 1; at != at_; ++at) {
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
      number = exponent < 0 ? number / kPowers[-exponent] : number * kPowers[exponent];
      if (*start == '-') number = -number;
    } else {
      // The game never sets a locale, so the C library reads '.' as the decimal point.
      number = std::strtod(std::string(start, at_).c_str(), nullptr);
      if (std::isinf(number)) return fail(start, "the number is too large");
    }
    out = number;
    return true;
  }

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

// The reader.

JsonReader::JsonReader(const Json& json, std::string step, const JsonReader& parent)
    : json_(json),
      step_(std::move(step)),
      above_(parent.above_ + parent.step_ + (parent.above_.empty() ? ": /" : "/")) {}

JsonReader JsonReader::operator[](const char* key) const {
  const Json* const found = json_.find(key);
  if (!found) fail(std::string("\"") + key + "\" is missing");
  return {*found, key, *this};
}

std::vector<JsonReader> JsonReader::elements() const {
  if (!json_.isArray()) fail("expected a list");
  std::vector<JsonReader> result;
  result.reserve(json_.elements().size());
  for (const Json& element : json_.elements()) {
    result.push_back({element, std::to_string(result.size()), *this});
  }
  return result;
}

std::vector<JsonReader> JsonReader::members() const {
  if (!json_.isObject()) fail("expected an object");
  std::vector<JsonReader> result;
  result.reserve(json_.members().size());
  for (const Json::Member& member : json_.members()) {
    result.push_back({member.second, member.first, *this});
  }
  return result;
}

std::string JsonReader::text() const {
  if (!json_.isString()) fail("expected a text");
  return json_.text();
}

float JsonReader::number() const {
  if (!json_.isNumber()) fail("expected a number");
  return json_.toFloat();
}

int JsonReader::integer() const {
  if (!json_.isInt32()) fail("expected a whole number");
  return static_cast<int>(json_.integer());
}

bool JsonReader::flag() const {
  if (!json_.isBool()) fail("expected true or false");
  return json_.flag();
}

std::string JsonReader::text(const char* key, const std::string& fallback) const {
  return has(key) ? (*this)[key].text() : fallback;
}

float JsonReader::number(const char* key, float fallback) const {
  return has(key) ? (*this)[key].number() : fallback;
}

int JsonReader::integer(const char* key, int fallback) const {
  return has(key) ? (*this)[key].integer() : fallback;
}

bool JsonReader::flag(const char* key, bool fallback) const {
  return has(key) ? (*this)[key].flag() : fallback;
}

void JsonReader::fail(const std::string& problem) const {
  throw DataError(above_ + step_ + ": " + problem);
}

}  // namespace engine
