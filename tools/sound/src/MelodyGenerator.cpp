/*
 * Writes a melody over a list of chords, one chord per bar. Compose works phrase by phrase:
 * PhraseRhythm draws the rhythm, Target fixes the closing note, and PickNote chooses the notes
 * leading there by lowest cost. The last note and the last motion carry over from phrase to
 * phrase, so the line continues smoothly across the joins.
 */
#include "MelodyGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace sound {

MelodyGenerator::MelodyGenerator(const Harmony& harmony, MelodyStyle style, Random& rng)
    : harmony_(harmony), style_(std::move(style)), rng_(rng) {}

std::vector<MelodyGenerator::Slot> MelodyGenerator::PhraseRhythm() {
  std::vector<Slot> slots;
  for (int bar = 0; bar < kPhraseBars; ++bar) {
    // The last bar of a phrase draws from the cadence patterns. Both libraries need at least one
    // pattern.
    const auto& library = bar == kPhraseBars - 1 ? style_.cadences : style_.rhythms;
    const auto& pattern = library[static_cast<std::size_t>(rng_.Int(0, static_cast<int>(library.size()) - 1))];
    double beat = bar * kBeatsPerBar;
    for (double length : pattern) {
      // A negative length marks a rest of that size: {1, -1, 2} gives a note on beat 0, a rest on
      // beat 1 and a two-beat note on beat 2.
      slots.push_back({beat, std::abs(length), length < 0.0});
      beat += std::abs(length);
    }
  }
  return slots;
}

int MelodyGenerator::Target(const Chord& chord, bool answer, int near) const {
  // A question ends open (third or fifth), an answer comes home to the root.
  const std::vector<std::size_t> choices = answer ? std::vector<std::size_t>{0} : std::vector<std::size_t>{1, 2};
  int best = near;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t index : choices) {
    for (int m = chord.ToneAtOrAbove(index, style_.low); m <= style_.high; m += 12) {
      // The top three semitones of the range cost 4 extra, so a phrase ends there only when other
      // choices are further off. If no tone fits the range, near is returned.
      const int d = std::abs(m - near) + (m > style_.high - 3 ? 4 : 0);
      if (d < bestDistance) {
        bestDistance = d;
        best = m;
      }
    }
  }
  return best;
}

int MelodyGenerator::PickNote(int previous, int lastMotion, const Chord& chord, bool strong, int direction, int target,
                              double closeness) {
  const std::vector<int> scale = harmony_.ScaleFor(chord);
  int best = previous;
  double bestCost = std::numeric_limits<double>::max();
  // Candidates lie within a fifth of the previous note and inside the style's range. If none
  // passes the tests below, the previous note is repeated.
  for (int m = std::max(style_.low, previous - 7); m <= std::min(style_.high, previous + 7); ++m) {
    if (!Harmony::InScale(scale, m)) continue;
    const bool chordTone = chord.Contains(m);
    if (strong && !chordTone) continue;
    const int motion = m - previous;
    const int size = std::abs(motion);
    // Up to a major third is cheap and larger leaps jump in price: 4 semitones cost 2.4, 5 cost
    // 5.5.
    double cost = size <= 4 ? size * 0.6 : size * 0.9 + 1.0;
    if (!strong && size > 4) cost += 4.0;
    if (size == 6) cost += 6.0;
    // One repeated note is tolerable, but a second repeat in a row costs twice as much.
    if (motion == 0) cost += lastMotion == 0 ? 6.0 : 3.0;
    if (direction != 0 && motion != 0 && (motion > 0) != (direction > 0)) cost += 1.4;
    // After a leap, turn back by step.
    if (std::abs(lastMotion) > 4 && motion != 0 && (motion > 0) == (lastMotion > 0)) cost += 5.0;
    if (std::abs(lastMotion) > 4 && size > 2) cost += 2.0;
    if (chordTone) cost -= 0.5;
    // The pull to the target grows as the phrase nears its end: at closeness 1, a note 6 semitones
    // away costs 3.
    cost += closeness * std::abs(m - target) * 0.5;
    // Some chance in the cost keeps similar bars from getting identical notes.
    cost += rng_.Unit() * 1.8;
    if (cost < bestCost) {
      bestCost = cost;
      best = m;
    }
  }
  return best;
}

std::vector<MelodyNote> MelodyGenerator::Compose(const std::vector<Chord>& bars, int start) {
  std::vector<MelodyNote> notes;
  int previous = start;
  int lastMotion = 0;
  for (std::size_t phrase = 0; phrase * kPhraseBars < bars.size(); ++phrase) {
    const std::size_t first = phrase * kPhraseBars;
    const std::size_t count = std::min<std::size_t>(kPhraseBars, bars.size() - first);
    std::vector<Slot> rhythm = PhraseRhythm();
    // A final phrase can have fewer bars than the rhythm covers. Dropping the slots beyond them
    // keeps the chord lookup below within bars.
    std::erase_if(rhythm, [&](const Slot& s) { return s.beat >= static_cast<double>(count * kBeatsPerBar); });
    // Odd phrases answer the one before, and the last phrase always counts as an answer so the
    // melody ends on the root.
    const bool answer = phrase % 2 == 1 || first + count == bars.size();
    const Chord& last = bars[first + count - 1];
    const int target = Target(last, answer, previous);
    const double peakBeat = rng_.Range(0.35, 0.6) * static_cast<double>(count * kBeatsPerBar);

    std::size_t finalNote = rhythm.size();
    // Finds the last slot that sounds, since a phrase may end in a rest. If all are rests,
    // finalNote matches no index.
    for (std::size_t i = rhythm.size(); i-- > 0;) {
      if (!rhythm[i].rest) {
        finalNote = i;
        break;
      }
    }
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
      const Slot& slot = rhythm[i];
      if (slot.rest) continue;
      const auto bar = static_cast<std::size_t>(slot.beat / kBeatsPerBar);
      const Chord& chord = bars[first + bar];
      const double inBar = slot.beat - static_cast<double>(bar * kBeatsPerBar);
      // Beats 0 and 2 of a bar, and notes of two beats or more, must be chord tones.
      const bool strong = std::fmod(inBar, 2.0) == 0.0 || slot.length >= 2.0;
      int note = 0;
      if (i == finalNote) {
        // The closing note takes the target directly, without PickNote's limit on leaps.
        note = target;
      } else {
        const int direction = slot.beat < peakBeat ? 1 : -1;
        // Stays 0 up to the peak, then climbs to 1 at the phrase end: with 16 beats and a peak at
        // 8, beat 12 gives 0.5.
        const double closeness = std::clamp((slot.beat - peakBeat) / (count * kBeatsPerBar - peakBeat), 0.0, 1.0);
        note = PickNote(previous, lastMotion, chord, strong, direction, target, closeness);
      }
      lastMotion = note - previous;
      previous = note;
      notes.push_back({static_cast<double>(first * kBeatsPerBar) + slot.beat, slot.length, note});
    }
  }
  return notes;
}

}  // namespace sound
