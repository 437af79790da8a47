/*
 * Reads the command line and hands the work to one Runner, which plays the listed scripts in order
 * and then the playthrough, if one is asked for. What the Runner returns at the end becomes the
 * exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/headless/script/Runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> scripts;
  std::string levelScripts;
  bool chinese = false;
  std::string screen;

  CLI::App app("Plays the game by script, without a window.", "playtest");
  app.add_flag("--chinese", chinese, "Play in Chinese instead of English");
  app.add_option("--playthrough", levelScripts, "Win every level in one run, by these scripts")
      ->option_text("FOLDER");
  app.add_option("--screen", screen, "The screen's size in root units: 720 wide, 1280 or taller")
      ->option_text("720xHEIGHT")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // An empty text tells CLI11 that the value is valid; other text is shown as the error.
            return headless::readScreenSize(text) ? "" : "expected 720x1280 to 720x1800";
          },
          "720xHEIGHT", "screen"));
  app.add_option("scripts", scripts, "Scripts to run; - is the standard input")
      ->option_text("SCRIPT...");
  app.footer("Commands (see docs/play-scripts.md):\n" + headless::commandSummary());
  CLI11_PARSE(app, argc, argv);
  // Either kind of script will do, so neither option can be marked as required by itself.
  if (scripts.empty() && levelScripts.empty()) return app.exit(CLI::RequiredError("A script"));

  headless::Runner runner(platform::FolderAssets::defaultFolder(),
                          chinese ? headless::Language::Chinese : headless::Language::English,
                          std::cout);
  // The check on the option has refused unreadable sizes by now, so there is a value to take.
  if (!screen.empty()) runner.screenSize = *headless::readScreenSize(screen);
  for (const std::string& script : scripts) runner.runScript(script);
  if (!levelScripts.empty()) runner.runPlaythrough(levelScripts);
  return runner.finish();
}
