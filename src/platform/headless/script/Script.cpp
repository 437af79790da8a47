/*
 * Turns a script into cases of plain commands for one language. Each line loses its comment and
 * outer blanks, then either opens a case or joins the latest one, and keeps its number in the file
 * for reports.
 */
#include "platform/headless/script/Script.h"

#include <fstream>
#include <iostream>

#include "platform/headless/Failure.h"

namespace headless {
namespace {

std::string trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// A # within double quotes is part of the text. The character after a backslash is skipped, so
// that \" does not end the text: in "a\"#b" # note, only the second # starts a comment.
std::string withoutComment(const std::string& line) {
  bool inText = false;
  for (std::size_t index = 0; index < line.size(); ++index) {
    if (line[index] == '#' && !inText) return line.substr(0, index);
    if (line[index] == '"') inText = !inText;
    if (line[index] == '\\') ++index;
  }
  return line;
}

bool removePrefix(std::string& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text = trimmed(text.substr(prefix.size()));
  return true;
}

}  // namespace

std::vector<Case> readScript(std::istream& in, const std::string& file, Language language) {
  const bool english = language == Language::English;
  std::vector<Case> cases;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string text = trimmed(withoutComment(line));
    // The text is already trimmed, so a lone "case" lacks the blank and is read as a command.
    if (removePrefix(text, "case ")) {
      cases.push_back({file, number, text, {}});
      continue;
    }
    if (text.empty() || text.starts_with(english ? "zh:" : "en:")) continue;
    // A line without a language prefix is left as it is and goes to both languages.
    removePrefix(text, english ? "en:" : "zh:");
    if (cases.empty()) cases.push_back({file, number, "unnamed", {}});
    cases.back().lines.push_back({number, text});
  }
  if (cases.empty()) throw Failure("a case", "an empty script");
  return cases;
}

std::vector<Case> readScript(const std::string& file, Language language) {
  if (file == "-") return readScript(std::cin, "stdin", language);
  std::ifstream in(file);
  if (!in) throw Failure("a script", "no file that can be read");
  return readScript(in, file, language);
}

}  // namespace headless
