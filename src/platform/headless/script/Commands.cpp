/*
 * Looks up the command that a line begins with and runs it on the words that follow. The tables of
 * commands come from elsewhere; the same tables serve the lookup and the help, so a new entry
 * appears in both.
 */
#include "platform/headless/script/Commands.h"

#include "platform/headless/Failure.h"

namespace headless {
namespace {

const Command* take(Words& words, std::span<const Command> commands) {
  for (const Command& command : commands) {
    if (words.accept(command.name)) return &command;
  }
  return nullptr;
}

const Command* takeCommand(Words& words) {
  // After "expect" only expectations are tried, so an input or game command there counts as
  // unknown.
  if (words.accept("expect")) return take(words, expectations());
  const Command* command = take(words, inputCommands());
  return command ? command : take(words, gameCommands());
}

std::string summaryOf(std::span<const Command> commands, std::string_view prefix) {
  std::string summary;
  for (const Command& command : commands) {
    summary.append("  ").append(prefix).append(command.name);
    if (!command.arguments.empty()) summary.append(" ").append(command.arguments);
    summary += '\n';
  }
  return summary;
}

}  // namespace

void runCommand(Player& player, const std::string& line) {
  Words words(line);
  const Command* command = takeCommand(words);
  if (!command) throw Failure("a command (--help lists them)", inQuotes(line));
  command->run(player, words);
  // Comes after the run, when the command has taken its arguments and only surplus words can be
  // left.
  words.finish();
}

std::string commandSummary() {
  // "case" is in none of the tables, so its line is written out here.
  return "  case NAME\n" + summaryOf(gameCommands(), "") + summaryOf(inputCommands(), "") +
         summaryOf(expectations(), "expect ");
}

}  // namespace headless
