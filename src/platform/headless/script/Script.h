#pragma once

#include <istream>
#include <string>
#include <vector>

#include "platform/headless/Session.h"

namespace headless {

struct Line {
  int number = 0;
  std::string text;  ///< One command, without its comment or language prefix.
};

struct Case {
  std::string file;
  int lineNumber = 0;
  std::string name;
  std::vector<Line> lines;

  /// How the report of a failure at that line begins.
  std::string place(int line) const { return file + ':' + std::to_string(line) + ": " + name; }
};

/// Leaves out the lines that are for the other language. Commands ahead of the first `case` make
/// a case of their own. Throws a Failure if there is no case at all.
std::vector<Case> readScript(std::istream& in, const std::string& file, Language language);
/// "-" is the standard input.
std::vector<Case> readScript(const std::string& file, Language language);

}  // namespace headless
