// Marigold Solitaire: reads the command line and starts the program.

#include <iostream>

#include "app/Options.h"
#include "app/Program.h"
#include "app/SdlWindowPlatform.h"

int main(int argc, char** argv) {
  const app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  // A bad command line prints the usage to standard error and exits with 2, whereas --help prints
  // it to standard output and exits with 0.
  if (!parsed.ok()) {
    std::cerr << "marigold: " << parsed.error << "\n\n" << app::Usage();
    return 2;
  }
  // Tested before version, so help wins when both are given.
  if (parsed.options.help) {
    std::cout << app::Usage();
    return 0;
  }
  if (parsed.options.version) {
    std::cout << "marigold " << MARIGOLD_VERSION << '\n';
    return 0;
  }
  return app::RunProgram(parsed.options, app::MakeSdlPlatform);
}
