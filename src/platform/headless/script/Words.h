#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/Session.h"

namespace headless {

/// The words of one command, taken from left to right. Taking one that is missing or of the wrong
/// kind throws a Failure.
class Words {
 public:
  explicit Words(const std::string& line);

  bool empty() const { return next_ == words_.size(); }
  /// Takes the next word only if it is this one.
  bool accept(std::string_view keyword);
  /// Takes one of the keywords, and gives its place among them.
  int choice(std::initializer_list<std::string_view> keywords);
  void finish() const;

  std::string word(const std::string& meaning);
  /// In double quotes, with \" for a quote, \n for a line break and \\ for a backslash.
  std::string text();
  float number();
  int integer();
  /// Neither of these may be negative.
  int count();
  double seconds();
  Vec2 point();
  Ref<Object> object();

 private:
  [[noreturn]] void reject(const std::string& meaning) const;
  template <class Number>
  Number parse(const char* meaning, Number lowest, Number highest);

  std::vector<std::string> words_;  ///< A text keeps its opening quote.
  std::size_t next_ = 0;
};

}  // namespace headless
