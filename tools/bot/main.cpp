// marigold-bot [--share-dir DIR] --level N [--plays K] [--seed S] [--boosters]
// Plays a level K times and prints one JSON line of the results.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "LevelBot.h"

int main(int argc, char** argv) {
  bot::BotOptions options;
  bool level = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Null on the last argument, so an option lacking its value falls through to the usage
    // message.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--share-dir" && value) {
      options.shareDir = argv[++i];
    } else if (arg == "--level" && value) {
      options.level = std::atoi(argv[++i]);
      // atoi gives 0 for text that is not a number, so "--level x" ends up reported as a missing
      // level.
      level = options.level > 0;
    } else if (arg == "--plays" && value) {
      // Zero, negative or non-numeric counts become a single play.
      options.plays = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--seed" && value) {
      options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--boosters") {
      options.boosters = true;
    } else {
      std::cerr << "usage: marigold-bot [--share-dir DIR] --level N [--plays K] [--seed S] [--boosters]\n";
      return 2;
    }
  }
  if (!level) {
    std::cerr << "marigold-bot: --level N is required\n";
    return 2;
  }
  bot::LevelBot levelBot(options);
  // The exit status is 0 whether or not the bot won; results are only in the JSON.
  std::cout << levelBot.Run().Json() << std::endl;
  return 0;
}
