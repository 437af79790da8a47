/*
 * Splits a command's line into words once, and then hands them out one by one through a shared
 * position. The typed readers move that position only after a word has proved right, so a refusal
 * can still quote the word that was found.
 */
#include "platform/headless/script/Words.h"

#include <charconv>
#include <limits>
#include <sstream>

#include "platform/headless/Failure.h"
#include "platform/headless/ObjectPath.h"

namespace headless {
namespace {

/// Far beyond any coordinate or wait, yet safe to count frames with.
constexpr float kLargestNumber = 1e6f;

// The first get() takes the opening quote, which is kept as a mark that this was a text. The
// closing one is dropped.
std::string readText(std::istream& in) {
  std::string text(1, static_cast<char>(in.get()));
  for (char character = 0; in.get(character);) {
    if (character == '"') return text;
    // After a backslash the next character is taken as it is, even a quote, except that n becomes
    // a line break.
    if (character == '\\' && in.get(character) && character == 'n') character = '\n';
    text += character;
  }
  throw Failure("a closing quote", "the end of the line");
}

}  // namespace

Words::Words(const std::string& line) {
  std::istringstream in(line);
  // Blanks are skipped before the test for the end, so that blanks at the end of a line do not add
  // an empty word.
  while (in >> std::ws && !in.eof()) {
    if (in.peek() == '"') {
      words_.push_back(readText(in));
    } else {
      in >> words_.emplace_back();
    }
  }
}

void Words::reject(const std::string& meaning) const {
  if (empty()) throw Failure(meaning, "the end of the line");
  const std::string& word = words_[next_];
  // Puts back the closing quote that readText dropped.
  throw Failure(meaning, word.starts_with('"') ? word + '"' : word);
}

// A quoted word still has its opening quote in front, so "at" in quotes is never taken for the
// keyword.
bool Words::accept(std::string_view keyword) {
  if (empty() || words_[next_] != keyword) return false;
  ++next_;
  return true;
}

int Words::choice(std::initializer_list<std::string_view> keywords) {
  std::string all;
  int place = 0;
  for (const std::string_view keyword : keywords) {
    if (accept(keyword)) return place;
    all.append(place++ == 0 ? "" : " or ").append(keyword);
  }
  reject(all);
}

void Words::finish() const {
  if (!empty()) reject("the end of the line");
}

// A quoted text will do as well, which lets a name contain blanks.
std::string Words::word(const std::string& meaning) {
  if (empty()) reject(meaning);
  const std::string& word = words_[next_++];
  return word.starts_with('"') ? word.substr(1) : word;
}

std::string Words::text() {
  if (empty() || !words_[next_].starts_with('"')) reject("a text in double quotes");
  return words_[next_++].substr(1);
}

template <class Number>
Number Words::parse(const char* meaning, Number lowest, Number highest) {
  if (empty()) reject(meaning);
  const std::string& word = words_[next_];
  const char* end = word.data() + word.size();
  Number value{};
  const auto result = std::from_chars(word.data(), end, value);
  const bool inRange = value >= lowest && value <= highest;
  // The whole word must be used up: "3x" reads as 3 but stops before its end, and is refused. A
  // value that is not a number fails the range test, as both comparisons are false.
  if (result.ec != std::errc() || result.ptr != end || !inRange) reject(meaning);
  ++next_;
  return value;
}

float Words::number() {
  return parse("a number", -kLargestNumber, kLargestNumber);
}

int Words::integer() {
  // The lowest int is left out, so that each accepted value can be negated without overflow.
  return parse("a whole number", -std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
}

int Words::count() {
  return parse("a whole number from 0", 0, std::numeric_limits<int>::max());
}

double Words::seconds() {
  return parse<double>("a number of seconds", 0, kLargestNumber);
}

Vec2 Words::point() {
  // Braces fix the order from left to right, so X is taken before Y. The arguments of an ordinary
  // call would not promise that.
  return {number(), number()};
}

Ref<Object> Words::object() {
  return findObject(word("an object"));
}

}  // namespace headless
