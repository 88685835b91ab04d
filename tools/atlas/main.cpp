// atlas: rasterises the game's SVG art and generated card faces into atlas pages with a
// JSON name index, and checks built atlases.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "AtlasBuilder.h"
#include "ContactSheet.h"
#include "Manifest.h"
#include "Verify.h"

namespace {

const char* kUsage =
    "usage:\n"
    "  atlas --manifest FILE --out DIR [--assets DIR] [--node-modules DIR] [--scales 1,2]\n"
    "        [--depfile FILE] [--jobs N]\n"
    "      build one atlas; sources are relative to --assets (default: the manifest's ../)\n"
    "  atlas --verify INDEX...\n"
    "      check indexes against their pages\n"
    "  atlas --check-names NAMES.md --dir DIR\n"
    "      check that every listed sprite exists in the atlases of DIR\n"
    "  atlas --contact-sheet INDEX OUT_PREFIX [--labels]\n"
    "      draw each page on a checkerboard into OUT_PREFIX_<n>.png\n";

// "1,2" becomes {1, 2}. A part that does not start with a number makes stoi throw, which main
// turns into an error message and status 1.
std::vector<int> ParseScales(const std::string& text) {
  std::vector<int> scales;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) scales.push_back(std::stoi(part));
  return scales;
}

int Build(const std::vector<std::string>& args) {
  std::string manifestPath, assets, nodeModules;
  atlas::BuildOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    // Takes the argument after the current option and moves the loop index onto it, so the loop
    // does not read the value as an option. It is called only after the option name has matched,
    // since args[i] changes with it.
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw std::runtime_error(args[i] + " needs a value");
      return args[++i];
    };
    if (args[i] == "--manifest")
      manifestPath = value();
    else if (args[i] == "--out")
      options.outputDir = value();
    else if (args[i] == "--assets")
      assets = value();
    else if (args[i] == "--node-modules")
      nodeModules = value();
    else if (args[i] == "--scales")
      options.scales = ParseScales(value());
    else if (args[i] == "--depfile")
      options.depfile = value();
    else if (args[i] == "--jobs")
      options.jobs = std::stoi(value());
    else
      throw std::runtime_error("unknown option " + args[i]);
  }
  if (manifestPath.empty() || options.outputDir.empty()) throw std::runtime_error("--manifest and --out are needed");
  namespace fs = std::filesystem;
  // The path is made absolute first, because a bare file name has no parent folders to climb. For
  // /art/atlases/cards.json the assets folder becomes /art.
  if (assets.empty()) assets = fs::absolute(manifestPath).parent_path().parent_path().string();
  // Depends on the assets folder, so it has to follow the default above.
  if (nodeModules.empty()) nodeModules = (fs::path(assets) / "node_modules").string();
  options.nodeModulesDir = nodeModules;
  atlas::AtlasBuilder builder(atlas::Manifest::Load(manifestPath, assets), options);
  for (const auto& index : builder.Build()) std::cout << "atlas: wrote " << index << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    // Running with no arguments is a usage error with status 2, while asking for help succeeds
    // with 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
      std::cout << kUsage;
      return args.empty() ? 2 : 0;
    }
    if (args[0] == "--verify") {
      if (args.size() < 2) throw std::runtime_error("--verify needs an index");
      int problems = 0;
      // All indexes are checked even after one fails. The sum only decides between status 0 and 1,
      // as an exit status commonly keeps just the low eight bits and 256 problems would read as
      // success.
      for (size_t i = 1; i < args.size(); ++i) problems += atlas::VerifyIndex(args[i], std::cerr);
      if (problems == 0) std::cout << "atlas: " << args.size() - 1 << " index(es) verified\n";
      return problems == 0 ? 0 : 1;
    }
    if (args[0] == "--check-names") {
      // The order is fixed: the names file, then --dir, then the folder.
      if (args.size() != 4 || args[2] != "--dir") throw std::runtime_error("--check-names NAMES.md --dir DIR");
      const int problems = atlas::CheckNames(args[1], args[3], std::cerr);
      if (problems == 0) std::cout << "atlas: every listed sprite is present\n";
      return problems == 0 ? 0 : 1;
    }
    if (args[0] == "--contact-sheet") {
      if (args.size() < 3) throw std::runtime_error("--contact-sheet INDEX OUT_PREFIX [--labels]");
      // The flag is recognised only directly after the output prefix.
      const bool labels = args.size() > 3 && args[3] == "--labels";
      for (const auto& f : atlas::WriteContactSheets(args[1], args[2], labels)) std::cout << f << "\n";
      return 0;
    }
    // Any other first word is taken as a build option, and Build throws on those it does not know.
    return Build(args);
  } catch (const std::exception& e) {
    std::cerr << "atlas: " << e.what() << "\n";
    return 1;
  }
}
