/*
 * Measures decoded audio and judges whether it is fit to play, either as a one-shot or as a loop.
 * Measure reduces the samples to levels, offset and edge figures, and Problems turns those into
 * readable complaints. CheckFolder runs both over the .wav files of a folder, prints a table row
 * for each, and returns the number of failures. Which files loop comes from the caller's table or,
 * without one, from the folder's index.
 */
#include "Checker.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>

namespace sound {

namespace {

// 1.0 maps to 0 dB and 0.5 to about -6. The floor avoids the logarithm of zero and meets the curve
// exactly, since 1e-10 is -200 dB.
double ToDb(double v) { return v > 1e-10 ? 20.0 * std::log10(v) : -200.0; }

}  // namespace

Measurement Checker::Measure(const Audio& audio) {
  Measurement m;
  const std::size_t frames = audio.Frames();
  const auto ch = static_cast<std::size_t>(audio.channels);
  m.seconds = static_cast<double>(frames) / audio.rate;
  if (frames == 0) return m;
  double peak = 0.0, sum = 0.0, squares = 0.0, steps = 0.0;
  for (std::size_t i = 0; i < audio.samples.size(); ++i) {
    const double s = audio.samples[i];
    peak = std::max(peak, std::abs(s));
    sum += s;
    squares += s * s;
    // Samples are interleaved, so the previous value of the same channel lies ch places back; in
    // stereo, sample 4 is compared with sample 2.
    if (i >= ch) {
      const double d = s - audio.samples[i - ch];
      steps += d * d;
    }
  }
  const auto n = static_cast<double>(audio.samples.size());
  m.peakDb = ToDb(peak);
  m.rmsDb = ToDb(std::sqrt(squares / n));
  m.dc = sum / n;
  // The root mean square step between neighbouring samples. The first frame has no predecessor,
  // hence the smaller divisor, which would be zero for a single frame.
  m.typicalStep = frames > 1 ? std::sqrt(steps / static_cast<double>(audio.samples.size() - ch)) : 0.0;
  for (std::size_t c = 0; c < ch; ++c) {
    const double first = audio.samples[c];
    const double last = audio.samples[(frames - 1) * ch + c];
    m.edgeIn = std::max(m.edgeIn, std::abs(first));
    m.edgeOut = std::max(m.edgeOut, std::abs(last));
    m.seamJump = std::max(m.seamJump, std::abs(first - last));
  }
  return m;
}

std::vector<std::string> Checker::Problems(const Measurement& m, bool loop) {
  std::vector<std::string> out;
  if (m.seconds <= 0.0) {
    out.push_back("empty");
    return out;
  }
  if (m.peakDb > kClipDb) out.push_back("clips");
  if (m.peakDb < kSilentPeakDb || m.rmsDb < kSilentRmsDb) out.push_back("silent");
  if (std::abs(m.dc) > 0.02) out.push_back("DC offset");
  if (loop) {
    // The jump from last to first sample is judged against the sound's own movement: a typical
    // step of 0.01 allows 0.06, while 0.001 falls back to the 0.02 minimum.
    if (m.seamJump > std::max(6.0 * m.typicalStep, 0.02)) out.push_back("loop seam jumps");
  } else {
    if (m.edgeIn > kEdgeLimit) out.push_back("starts with a click");
    if (m.edgeOut > kEdgeLimit) out.push_back("ends with a click");
  }
  return out;
}

int Checker::CheckFolder(const std::string& dir, const std::vector<SoundEntry>* table, std::ostream& out) {
  namespace fs = std::filesystem;
  std::map<std::string, bool> loops;
  if (table != nullptr) {
    for (const SoundEntry& e : *table) loops[e.name] = e.loop;
  } else {
    // Without a table, the folder's own index (written by the generator) tells which files loop.
    std::ifstream index(fs::path(dir) / "index.tsv");
    for (std::string line; std::getline(index, line);) {
      const std::size_t a = line.find('\t');
      const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
      // The third column must be exactly "yes" and be followed by another tab; anything else marks
      // the file as not looping.
      if (b != std::string::npos) loops[line.substr(0, a)] = line.compare(b + 1, 4, "yes\t") == 0;
    }
  }
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& item : fs::directory_iterator(dir, ec)) {
    if (item.path().extension() == ".wav") files.push_back(item.path());
  }
  // A folder that cannot be opened yields an empty iteration, so the error is tested after the
  // loop.
  if (ec) {
    out << dir << ": cannot list the folder\n";
    return 1;
  }
  // Directory order is unspecified; sorting keeps reports comparable between runs.
  std::sort(files.begin(), files.end());

  int failures = 0;
  out << std::left << std::setw(30) << "file" << std::right << std::setw(4) << "ch" << std::setw(9) << "seconds"
      << std::setw(9) << "peak dB" << std::setw(9) << "rms dB"
      << "  result\n";
  for (const fs::path& file : files) {
    const std::string name = file.stem().string();
    std::vector<std::string> problems;
    Audio audio;
    try {
      audio = Wav::Read(file.string());
      const auto it = loops.find(name);
      problems = Problems(Measure(audio), it != loops.end() && it->second);
      if (table != nullptr && it == loops.end()) problems.push_back("not in the table");
    } catch (const std::exception& e) {
      problems.push_back(e.what());
    }
    // Measured outside the try so that a file that failed to read still gets its row.
    const Measurement m = Measure(audio);
    out << std::left << std::setw(30) << file.filename().string() << std::right << std::setw(4) << audio.channels
        << std::fixed << std::setprecision(2) << std::setw(9) << m.seconds << std::setprecision(1) << std::setw(9)
        << m.peakDb << std::setw(9) << m.rmsDb << "  ";
    if (problems.empty()) {
      out << "ok\n";
      continue;
    }
    ++failures;
    for (std::size_t i = 0; i < problems.size(); ++i) out << (i ? ", " : "") << problems[i];
    out << "\n";
  }
  if (table != nullptr) {
    for (const SoundEntry& e : *table) {
      if (!fs::exists(fs::path(dir) / (e.name + ".wav"))) {
        out << e.name << ".wav: missing\n";
        ++failures;
      }
    }
  }
  // The second number counts failing or missing files, so a file with three complaints adds one.
  out << files.size() << " files, " << failures << " problems\n";
  return failures;
}

}  // namespace sound
