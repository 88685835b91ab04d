/*
 * Turns Roman numerals into pitch classes (0 to 11) within a key and places them as actual MIDI
 * notes. The constructor lays out the key's scale by degree, Parse builds a chord on one of those
 * degrees, and ScaleFor and Voice take the parsed chord further, to a scale for melodies and to a
 * set of sounding notes. Octaves appear only in ToneAtOrAbove and Voice; the rest compares pitch
 * classes.
 */
#include "Harmony.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace sound {

namespace {

// The second modulo is needed because % keeps the sign in C++: -1 % 12 is -1, which becomes 11
// here.
int Pc(int midi) { return ((midi % 12) + 12) % 12; }

}  // namespace

bool Chord::Contains(int midi) const { return std::find(tones.begin(), tones.end(), Pc(midi)) != tones.end(); }

int Chord::ToneAtOrAbove(std::size_t index, int low) const {
  // An index past the end falls back to the last tone, so asking a triad for its seventh gives the
  // fifth.
  const int pc = tones.at(std::min(index, tones.size() - 1));
  // Steps up from low by 0 to 11 semitones: pitch class 7 above low 60 gives Pc(-53) = 7, hence
  // 67. Low itself is returned when it already has the wanted class.
  return low + Pc(pc - low);
}

Harmony::Harmony(int tonic, bool minor) : tonic_(tonic), minor_(minor) {
  static const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
  static const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
  // Kept in degree order, not sorted by value, because Parse indexes it by degree: A minor (tonic
  // 9) is 9, 11, 0, 2, 4, 5, 7.
  for (int step : minor ? kMinor : kMajor) scale_.push_back(Pc(tonic + step));
}

// Splits the text into numeral and suffix. In A minor "V7" is degree 4 with suffix "7", so the
// root is 4 and the tones are 4, 8, 11, 2.
Chord Harmony::Parse(const std::string& numeral) const {
  std::size_t i = 0;
  while (i < numeral.size() && (numeral[i] == 'I' || numeral[i] == 'V' || numeral[i] == 'i' || numeral[i] == 'v')) ++i;
  std::string roman = numeral.substr(0, i);
  const std::string suffix = numeral.substr(i);
  // Only the first letter decides major or minor, so this must be read before the letters are
  // folded to upper case.
  const bool upper = !roman.empty() && roman[0] <= 'Z';
  std::transform(roman.begin(), roman.end(), roman.begin(), [](char c) { return static_cast<char>(c & ~0x20); });
  static const std::vector<std::string> kNumerals{"I", "II", "III", "IV", "V", "VI", "VII"};
  const auto it = std::find(kNumerals.begin(), kNumerals.end(), roman);
  if (it == kNumerals.end()) throw std::runtime_error("'" + numeral + "' is not a chord numeral");
  const auto degree = static_cast<std::size_t>(it - kNumerals.begin());

  Chord chord;
  chord.root = scale_[degree];
  std::vector<int> intervals{0, upper ? 4 : 3, 7};
  // The sevenths and the ninth are appended, while sus4 replaces the third, so index 1 is then the
  // fourth.
  if (suffix == "7")
    intervals.push_back(10);
  else if (suffix == "maj7")
    intervals.push_back(11);
  else if (suffix == "add9")
    intervals.push_back(2);
  else if (suffix == "sus4")
    intervals[1] = 5;
  else if (!suffix.empty())
    throw std::runtime_error("'" + numeral + "' has an unknown chord suffix");
  for (int interval : intervals) chord.tones.push_back(Pc(chord.root + interval));
  return chord;
}

std::vector<int> Harmony::ScaleFor(const Chord& chord) const {
  std::vector<int> scale = scale_;
  for (int tone : chord.tones) {
    if (std::find(scale.begin(), scale.end(), tone) != scale.end()) continue;
    for (int& s : scale) {
      if (Pc(s - tone) == 1 || Pc(tone - s) == 1) s = tone;
    }
  }
  return scale;
}

bool Harmony::InScale(const std::vector<int>& scale, int midi) {
  return std::find(scale.begin(), scale.end(), Pc(midi)) != scale.end();
}

// Scores each octave placement of each spelling and keeps the cheapest. The result is sorted from
// low to high, which lets it serve as previous for the next chord.
std::vector<int> Harmony::Voice(const Chord& chord, std::size_t count, int low, int high,
                                const std::vector<int>& previous) {
  // Each chord tone once, then the extra voices double the root, fifth or third in that order of preference.
  std::vector<std::vector<int>> spellings;
  // With fewer voices than tones the later tones are dropped, so two voices on a triad get root
  // and third.
  if (count <= chord.tones.size()) {
    spellings.emplace_back(chord.tones.begin(), chord.tones.begin() + static_cast<long>(count));
  } else {
    for (std::size_t extra : {std::size_t{0}, std::size_t{2}, std::size_t{1}}) {
      std::vector<int> classes = chord.tones;
      while (classes.size() < count) classes.push_back(chord.tones[std::min(extra, chord.tones.size() - 1)]);
      spellings.push_back(classes);
    }
  }
  std::vector<int> best;
  double bestCost = std::numeric_limits<double>::max();
  for (std::size_t s = 0; s < spellings.size(); ++s) {
    const std::vector<int>& classes = spellings[s];
    // Every octave placement of every tone, searched exhaustively (a handful of notes, a few octaves).
    std::vector<std::vector<int>> options(count);
    bool possible = true;
    for (std::size_t i = 0; i < count; ++i) {
      for (int m = low; m <= high; ++m) {
        if (Pc(m) == classes[i]) options[i].push_back(m);
      }
      possible = possible && !options[i].empty();
    }
    // A spelling with a tone that has no octave inside the range cannot be played at all.
    if (!possible) continue;
    std::vector<std::size_t> pick(count, 0);
    while (true) {
      std::vector<int> v(count);
      for (std::size_t i = 0; i < count; ++i) v[i] = options[i][pick[i]];
      std::sort(v.begin(), v.end());
      // Two voices on the same note would sound as one, so such placements are not scored.
      if (std::adjacent_find(v.begin(), v.end()) == v.end()) {
        // Each step down the doubling preference costs 1.5, as much as one and a half semitones of
        // voice movement.
        double cost = static_cast<double>(s) * 1.5;
        const int span = v.back() - v.front();
        // Spreads beyond 19 semitones cost 2 for each extra one: a span of 22 adds 6.
        if (span > 19) cost += (span - 19) * 2.0;
        for (std::size_t i = 1; i < v.size(); ++i) {
          // Seconds sound muddy near the bottom, so they are penalised when the lower note is
          // within 10 semitones of low.
          if (v[i] - v[i - 1] < 3 && v[i - 1] < low + 10) cost += 3.0;
        }
        // Voices are compared by position from the bottom up. With no previous voicing of the same
        // size, the middle of the chord is drawn to the middle of the range instead.
        if (previous.size() == count) {
          for (std::size_t i = 0; i < count; ++i) cost += std::abs(v[i] - previous[i]);
        } else {
          cost += std::abs((v.front() + v.back()) / 2 - (low + high) / 2);
        }
        if (cost < bestCost) {
          bestCost = cost;
          best = v;
        }
      }
      // Counts through the placements like an odometer: a wheel that runs out returns to 0 and
      // carries to the next. Once the last wheel wraps, k reaches count and the search ends.
      std::size_t k = 0;
      while (k < count && ++pick[k] == options[k].size()) pick[k++] = 0;
      if (k == count) break;
    }
  }
  if (best.empty()) throw std::runtime_error("no voicing of the chord fits the range");
  return best;
}

}  // namespace sound
