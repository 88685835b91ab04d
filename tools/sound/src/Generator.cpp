/*
 * Turns a sound table into a folder of .wav files plus an index.tsv that describes them. Run loads
 * the table, then its workers take entries one at a time from a shared counter, render each
 * through RenderEntry and write it. Lengths and channel counts go into per-entry slots, so the
 * index can be written in table order once the threads have joined.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "MusicRenderer.h"
#include "RecipeParser.h"
#include "SoundRenderer.h"

namespace sound {

Audio Generator::RenderEntry(const std::string& tablePath, const SoundEntry& entry) {
  const Recipe recipe = RecipeParser::ParseFile(SoundTable::RecipePath(tablePath, entry));
  if (recipe.music) {
    if (!entry.loop)
      throw ParseError(tablePath + ":" + std::to_string(entry.line) + ": music '" + entry.name + "' must loop");
    return MusicRenderer::Render(recipe);
  }
  Audio audio;
  audio.channels = 1;
  audio.rate = kSampleRate;
  audio.samples = SoundRenderer::Render(recipe, entry.loop);
  return audio;
}

int Generator::Run(const std::string& tablePath, const std::string& outDir, unsigned jobs, std::ostream& log) {
  const std::vector<SoundEntry> entries = SoundTable::Load(tablePath);
  std::filesystem::create_directories(outDir);

  std::vector<double> seconds(entries.size(), 0.0);
  std::vector<int> channels(entries.size(), 0);
  std::atomic<std::size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex logLock;
  auto work = [&] {
    // next++ hands each index to exactly one worker, so the slot writes need no lock. An entry
    // that throws a std::exception keeps zeros in its slots and the worker moves on.
    for (std::size_t i = next++; i < entries.size(); i = next++) {
      try {
        const Audio audio = RenderEntry(tablePath, entries[i]);
        Wav::Write((std::filesystem::path(outDir) / (entries[i].name + ".wav")).string(), audio);
        seconds[i] = static_cast<double>(audio.Frames()) / audio.rate;
        channels[i] = audio.channels;
      } catch (const std::exception& e) {
        const std::lock_guard lock(logLock);
        log << "soundgen: " << entries[i].name << ": " << e.what() << "\n";
        ++failures;
      }
    }
  };
  // At least one worker, even for zero jobs or an empty table. The calling thread counts as one,
  // so four jobs start three extra threads.
  const unsigned count = std::max(1u, std::min(jobs, static_cast<unsigned>(entries.size())));
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();

  const std::string index = (std::filesystem::path(outDir) / "index.tsv").string();
  // Renamed into place only after a good close, so a failed write leaves the previous index
  // untouched.
  std::ofstream out(index + ".tmp", std::ios::trunc);
  out << "name\tfile\tloop\tchannels\tseconds\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out << entries[i].name << '\t' << entries[i].name << ".wav\t" << (entries[i].loop ? "yes" : "no") << '\t'
        << channels[i] << '\t' << seconds[i] << '\n';
  }
  out.close();
  if (!out) {
    log << "soundgen: " << index << ": cannot write\n";
    return failures + 1;
  }
  std::filesystem::rename(index + ".tmp", index);
  return failures;
}

}  // namespace sound
