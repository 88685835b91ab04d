/*
 * Command-line entry of the sound generator. It first collects all arguments, then runs one mode:
 * checking a folder wins over rendering a single recipe, which wins over rendering a whole table.
 * Exit code 2 stands for wrong usage, 1 for a failed check, render or exception, and 0 for
 * success. Exceptions from parsing, rendering and file access end up in the one handler at the
 * bottom.
 */
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "Checker.h"
#include "Generator.h"
#include "MusicRenderer.h"
#include "RecipeParser.h"
#include "SoundRenderer.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  soundgen --table TABLE --out DIR [--jobs N]   render every sound of the table to DIR/<name>.wav\n"
    "  soundgen --recipe FILE --output FILE.wav [--loop]   render one recipe\n"
    "  soundgen --check DIR [--table TABLE]          report peak and RMS per file; fail on clipping,\n"
    "                                                silence, clicks, bad loops or missing sounds\n";

int Fail(const std::string& message) {
  std::cerr << "soundgen: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string table, out, recipe, output, check;
  bool loop = false;
  // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Takes the next argument and advances i, so the loop does not parse that value as an option.
    // It returns false when the option is the last argument.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    const std::string& a = args[i];
    bool ok = true;
    if (a == "--table")
      ok = value(table);
    else if (a == "--out")
      ok = value(out);
    else if (a == "--recipe")
      ok = value(recipe);
    else if (a == "--output")
      ok = value(output);
    else if (a == "--check")
      ok = value(check);
    else if (a == "--loop")
      loop = true;
    else if (a == "--jobs") {
      std::string n;
      ok = value(n);
      // A missing value leaves n empty, and std::stoul throws on that just as it does on text
      // without a number.
      try {
        jobs = static_cast<unsigned>(std::stoul(n));
      } catch (const std::exception&) {
        ok = false;
      }
    } else if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      return Fail("unknown argument '" + a + "'");
    }
    if (!ok) return Fail("'" + a + "' needs a value");
  }

  try {
    if (!check.empty()) {
      std::vector<sound::SoundEntry> entries;
      if (!table.empty()) entries = sound::SoundTable::Load(table);
      // The null pointer tells the checker that there is no table to compare with, which differs
      // from passing an empty one.
      return sound::Checker::CheckFolder(check, table.empty() ? nullptr : &entries, std::cout) == 0 ? 0 : 1;
    }
    if (!recipe.empty()) {
      if (output.empty()) return Fail("--recipe needs --output");
      const sound::Recipe r = sound::RecipeParser::ParseFile(recipe);
      sound::Audio audio;
      if (r.music) {
        audio = sound::MusicRenderer::Render(r);
      } else {
        // Only the samples are set, because the defaults of Audio, mono at 44100 Hz, already match
        // kSampleRate.
        audio.samples = sound::SoundRenderer::Render(r, loop);
      }
      sound::Wav::Write(output, audio);
      return 0;
    }
    if (table.empty() || out.empty()) return Fail("nothing to do");
    const auto began = std::chrono::steady_clock::now();
    const int failures = sound::Generator::Run(table, out, jobs, std::cerr);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    if (failures > 0) {
      std::cerr << "soundgen: " << failures << " sounds failed\n";
      return 1;
    }
    // The table is loaded again here just to count its rows.
    std::cout << "soundgen: rendered " << sound::SoundTable::Load(table).size() << " sounds into " << out << " in "
              << took.count() << " s\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "soundgen: " << e.what() << "\n";
    return 1;
  }
}
