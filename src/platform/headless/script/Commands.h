#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/headless/Camera.h"
#include "platform/headless/Hand.h"
#include "platform/headless/script/Words.h"

namespace headless {

/// What the commands of one case act on.
struct Player {
  Session& session;
  Camera& camera;
  Hand hand{session};
};

struct Command {
  std::string_view name;
  std::string_view arguments;  ///< For the help.
  void (*run)(Player& player, Words& words);
};

std::span<const Command> gameCommands();
std::span<const Command> inputCommands();
/// What can follow `expect`.
std::span<const Command> expectations();

/// Throws a Failure if the line is no command, or if the command fails.
void runCommand(Player& player, const std::string& line);
/// One line for each command.
std::string commandSummary();

}  // namespace headless
