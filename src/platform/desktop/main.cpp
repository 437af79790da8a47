/*
 * Runs the game with the options from the command line, and turns an escaping std::exception into
 * a message and a failing exit status.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/desktop/CommandLine.h"
#include "platform/desktop/FrontEnd.h"

int main(int argc, char** argv) {
  try {
    if (const auto options = platform::parseCommandLine(argc, argv)) {
      platform::FrontEnd(*options).run();
    }
    // Also reached without opening a window, when parseCommandLine gives no options.
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sideways: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
