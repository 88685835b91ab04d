/*
 * Turns a music plan into a list of timed notes. The constructor spells the form out as one chord
 * per bar, and every arranging pass walks that same bar list, so the parts line up without talking
 * to each other. Positions are written in beats and become seconds when a note is stored. All
 * passes append to one shared score and share one random generator, so adding, removing or
 * reordering a pass, or even a single random draw, changes the details of everything drawn after
 * it.
 */
#include "MusicComposer.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr int kBeats = MelodyGenerator::kBeatsPerBar;
constexpr double kTimingJitter = 0.006;
constexpr float kVelocityJitter = 0.06f;
// Strum and jitter times are in seconds, not beats, so they feel the same at every tempo.
constexpr double kStrumSeconds = 0.028;

MelodyStyle FluteStyle() {
  return {64,
          81,
          {{2, 2}, {1, 1, 2}, {3, 1}, {1.5, 0.5, 2}, {2, 1, 1}, {1, 1, 1, 1}, {-1, 1, 2}, {2, -1, 1}},
          {{4}, {3, -1}, {2, -2}}};
}

MelodyStyle MarimbaStyle() {
  return {67,
          86,
          {{1, 0.5, 0.5, 1, 1},
           {0.5, 0.5, 1, 0.5, 0.5, 1},
           {1, 1, 1, 1},
           {1.5, 0.5, 1, 1},
           {0.5, 0.5, 0.5, 0.5, 2},
           {-0.5, 0.5, 1, 1, 1},
           {1, 1, 0.5, 0.5, 1},
           {2, 0.5, 0.5, 1}},
          {{2, -2}, {1, 1, 2}, {3, -1}, {0.5, 0.5, 3}}};
}

}  // namespace

// The three bar lists grow together and share one index. A form of A B A with four-bar sections
// gives 12 bars, and bars 0, 4 and 8 have position 0 in their section. A form name with no section
// makes at() throw.
MusicComposer::MusicComposer(const MusicPlan& plan, std::uint64_t seed)
    : plan_(plan), harmony_(plan.tonic, plan.minor), rng_(seed) {
  for (const std::string& name : plan_.form) {
    const auto& chords = plan_.sections.at(name);
    for (std::size_t i = 0; i < chords.size(); ++i) {
      bars_.push_back(harmony_.Parse(chords[i]));
      barSection_.push_back(name);
      barInSection_.push_back(i);
    }
  }
}

// The last bar counts as an ending too; testing it first keeps the lookup of the next bar inside
// the list.
bool MusicComposer::SectionEnds(std::size_t bar) const {
  return bar + 1 == bars_.size() || barInSection_[bar + 1] == 0;
}

// Moves the start by up to the given seconds either way, so a note on beat 0 can begin slightly
// before zero; the renderer wraps such a start to the end of the loop. The lower clamp keeps very
// soft notes from reaching zero or below.
void MusicComposer::Humanise(NoteEvent& e, double seconds, float velocity) {
  e.start += seconds * rng_.Bipolar();
  e.velocity = std::clamp(e.velocity + velocity * rng_.Bipolar(), 0.05f, 1.0f);
}

// Takes beats and stores seconds. Each call draws twice from the shared generator, once for time
// and once for velocity.
void MusicComposer::Add(Instrument instrument, double beat, double beats, double midi, float velocity, float pan) {
  NoteEvent e{instrument, Beat(beat), Beat(beats), midi, velocity, pan};
  Humanise(e, kTimingJitter, kVelocityJitter);
  score_.notes.push_back(e);
}

void MusicComposer::Melody(Instrument instrument, const MelodyStyle& style, std::size_t silentBars, float velocity,
                           float pan) {
  MelodyGenerator generator(harmony_, style, rng_);
  std::map<std::string, std::vector<MelodyNote>> tunes;
  // The line starts from chord tone 0 a little below the middle of the range: for 64 to 81 the
  // search begins at 72 - 6 = 66.
  int previous = bars_[0].ToneAtOrAbove(0, (style.low + style.high) / 2 - 6);
  // Steps a whole section at a time. A section without chords adds no bars, so it is never met
  // here and the length is at least 1.
  for (std::size_t bar = 0; bar < bars_.size();) {
    const std::string& name = barSection_[bar];
    const std::size_t length = plan_.sections.at(name).size();
    const std::vector<Chord> chords(bars_.begin() + static_cast<long>(bar),
                                    bars_.begin() + static_cast<long>(bar + length));
    std::vector<MelodyNote> tune;
    if (!tunes.contains(name)) {
      tune = generator.Compose(chords, previous);
      // The first version stays stored unchanged, so each later return varies the original tune
      // and not the previous variation.
      tunes[name] = tune;
    } else {
      // A returning section keeps its tune but answers its last phrase anew.
      const std::size_t keepBars =
          length > static_cast<std::size_t>(MelodyGenerator::kPhraseBars) ? length - MelodyGenerator::kPhraseBars : 0;
      // An eight-bar section keeps 4 bars, so notes before beat 16 stay and the new phrase is
      // shifted by 16. With four bars or fewer nothing is kept and the whole tune is written
      // again.
      const double cut = static_cast<double>(keepBars * kBeats);
      for (const MelodyNote& n : tunes[name]) {
        if (n.beat < cut) tune.push_back(n);
      }
      const int from = tune.empty() ? previous : tune.back().midi;
      const std::vector<Chord> tail(chords.begin() + static_cast<long>(keepBars), chords.end());
      for (MelodyNote n : generator.Compose(tail, from)) {
        n.beat += cut;
        tune.push_back(n);
      }
    }
    const bool opening = bar == 0;
    for (const MelodyNote& n : tune) {
      const double beat = static_cast<double>(bar * kBeats) + n.beat;
      // Silent bars only drop notes from the score. The full tune has already been stored, so
      // these bars are heard if the section returns.
      if (opening && n.beat < static_cast<double>(silentBars * kBeats)) continue;
      const bool accent = std::fmod(n.beat, static_cast<double>(kBeats)) == 0.0;
      Add(instrument, beat, n.length, n.midi, velocity * (accent ? 1.0f : 0.85f), pan);
      // Long marimba notes get a softer second voice on the opposite side: the nearest chord tone
      // 3 to 9 semitones below, or none if the chord has no tone there. The chord is looked up
      // from the unjittered beat, so an early start cannot pick the previous bar.
      if (n.length >= 2.0 && instrument == Instrument::Marimba) {
        const Chord& chord = bars_[static_cast<std::size_t>(beat) / kBeats];
        for (int below = n.midi - 3; below >= n.midi - 9; --below) {
          if (chord.Contains(below)) {
            Add(instrument, beat, n.length, below, velocity * 0.55f, -pan);
            break;
          }
        }
      }
    }
    if (!tune.empty()) previous = tune.back().midi;
    bar += length;
  }
}

void MusicComposer::PadChords(int low, int high, float velocity) {
  std::vector<int> voicing;
  // For each voice, the score index of its latest note. Indices stay valid while the note vector
  // grows, where pointers might not.
  std::vector<std::size_t> open(4, score_.notes.size());
  for (std::size_t bar = 0; bar < bars_.size(); ++bar) {
    const std::vector<int> next = Harmony::Voice(bars_[bar], 4, low, high, voicing);
    for (std::size_t v = 0; v < next.size(); ++v) {
      // A voice that keeps its pitch is lengthened instead of struck again. Held over three bars,
      // it lasts 4.15 + 4 + 4 = 12.15 beats, the extra 0.15 overlapping the next chord.
      const bool held = voicing.size() == next.size() && voicing[v] == next[v] && open[v] < score_.notes.size();
      if (held) {
        score_.notes[open[v]].duration += Beat(kBeats);
        continue;
      }
      open[v] = score_.notes.size();
      // Voices alternate sides and spread wider as they rise: -0.27, 0.33, -0.39, 0.45.
      const float pan = (v % 2 == 0 ? -0.45f : 0.45f) * (0.6f + 0.4f * static_cast<float>(v) / 3.0f);
      // Stored directly, not through Add, so pads stay exactly on the bar and use no random draws.
      score_.notes.push_back({Instrument::Pad, Beat(static_cast<double>(bar * kBeats)), Beat(kBeats + 0.15),
                              static_cast<double>(next[v]), velocity, pan});
    }
    voicing = next;
  }
}

void MusicComposer::GuitarArpeggios() {
  // Eighth-note picking patterns over the bass (B), its fifth (F) and the four upper strings (0-3).
  static const std::vector<std::vector<int>> kPatterns{
      {-1, 0, 1, 2, 3, 2, 1, 0},
      {-1, 1, 2, 3, -2, 1, 2, 3},
      {-1, 2, 1, 3, -2, 2, 1, 0},
      {-1, 0, 2, 1, 3, 1, 2, 0},
  };
  std::vector<int> voicing;
  std::size_t pattern = 0;
  for (std::size_t bar = 0; bar < bars_.size(); ++bar) {
    const Chord& chord = bars_[bar];
    voicing = Harmony::Voice(chord, 4, 52, 71, voicing);
    int bass = chord.ToneAtOrAbove(0, 40);
    int fifth = chord.ToneAtOrAbove(2, bass + 1);
    // Keeps the fifth in the low register, even if that puts it under the bass: a bass of 51 with
    // its fifth at 58 uses 46.
    if (fifth > 57) fifth -= 12;
    const double barBeat = static_cast<double>(bar * kBeats);
    if (SectionEnds(bar)) {
      Add(Instrument::Guitar, barBeat, kBeats, bass, 0.8f, -0.2f);
      for (std::size_t k = 0; k < voicing.size(); ++k) {
        // Dividing by the length of a beat turns strum seconds into the beats Add expects. At 120
        // beats per minute, 0.028 s is 0.056 beats.
        Add(Instrument::Guitar, barBeat + static_cast<double>(k + 1) * kStrumSeconds / Beat(1), kBeats - 0.2,
            voicing[k], 0.55f, -0.3f);
      }
      Add(Instrument::Guitar, barBeat + 2.5, 1.5, voicing[3], 0.4f, -0.35f);
      Add(Instrument::Guitar, barBeat + 3.0, 1.0, voicing[2], 0.35f, -0.25f);
      continue;
    }
    // One pattern lasts a pair of bars, counted from the start of the piece. A section end on an
    // even bar skips the draw, so the bar after it keeps the earlier pattern.
    if (bar % 2 == 0) pattern = static_cast<std::size_t>(rng_.Int(0, static_cast<int>(kPatterns.size()) - 1));
    const auto& p = kPatterns[pattern];
    for (std::size_t i = 0; i < p.size(); ++i) {
      const double beat = barBeat + 0.5 * static_cast<double>(i);
      // Every pluck rings until half a beat past the bar line: 4.5 beats for the first, 1 beat for
      // the last.
      const double ring = static_cast<double>(kBeats) - 0.5 * static_cast<double>(i) + 0.5;
      const float accent = i % 4 == 0 ? 0.1f : 0.0f;
      if (p[i] == -1)
        Add(Instrument::Guitar, beat, ring, bass, 0.8f, -0.15f);
      else if (p[i] == -2)
        Add(Instrument::Guitar, beat, ring, fifth, 0.65f, -0.15f);
      else
        Add(Instrument::Guitar, beat, ring, voicing[static_cast<std::size_t>(p[i])], 0.52f + accent,
            -0.35f + 0.05f * p[i]);
    }
  }
}

void MusicComposer::GuitarOffbeats() {
  std::vector<int> voicing;
  for (std::size_t bar = 0; bar < bars_.size(); ++bar) {
    voicing = Harmony::Voice(bars_[bar], 3, 55, 72, voicing);
    const double barBeat = static_cast<double>(bar * kBeats);
    std::vector<double> hits{1.0, 3.0};
    if (rng_.Chance(0.35)) hits.push_back(3.5);
    for (double hit : hits) {
      const float velocity = hit == 3.5 ? 0.3f : 0.45f;
      for (std::size_t k = 0; k < voicing.size(); ++k) {
        Add(Instrument::Guitar, barBeat + hit + static_cast<double>(k) * 0.012 / Beat(1), 0.4, voicing[k], velocity,
            -0.4f);
      }
    }
  }
}

void MusicComposer::WalkingBass() {
  auto rootOf = [](const Chord& c) {
    const int r = c.ToneAtOrAbove(0, 36);
    // Folds high roots down an octave, so 47 becomes 35 while 46 stays.
    return r > 46 ? r - 12 : r;
  };
  for (std::size_t bar = 0; bar < bars_.size(); ++bar) {
    const Chord& chord = bars_[bar];
    // The last bar looks ahead to the first, so the bass also leads across the loop point.
    const Chord& following = bars_[(bar + 1) % bars_.size()];
    const int root = rootOf(chord);
    const int fifth = chord.ToneAtOrAbove(2, root + 1);
    const int next = rootOf(following);
    const double b = static_cast<double>(bar * kBeats);
    Add(Instrument::Bass, b, 1.5, root, 0.9f, 0.0f);
    Add(Instrument::Bass, b + 1.5, 0.5, fifth, 0.6f, 0.0f);
    Add(Instrument::Bass, b + 2.0, 1.0, rng_.Chance(0.3) ? root + 12 : root, 0.75f, 0.0f);
    Add(Instrument::Bass, b + 3.0, 0.5, fifth, 0.6f, 0.0f);
    // Lead into the next root from a scale step away (from above when it stays put).
    const std::vector<int> scale = harmony_.ScaleFor(following);
    int approach = 0;
    if (next == root) {
      approach = Harmony::InScale(scale, root + 2) ? root + 2 : root + 1;
    } else {
      const int side = next > root ? -1 : 1;
      // Approaches from the side the line is coming from. From 40 to 45 it tries 44, then 43 if 44
      // is outside the scale of the coming chord.
      approach = next + side;
      if (!Harmony::InScale(scale, approach)) approach += side;
    }
    Add(Instrument::Bass, b + 3.5, 0.5, approach, 0.65f, 0.0f);
  }
}

void MusicComposer::Percussion() {
  for (std::size_t bar = 0; bar < bars_.size(); ++bar) {
    const double b = static_cast<double>(bar * kBeats);
    const bool fill = SectionEnds(bar);
    Add(Instrument::Kick, b, 0.5, 0, 0.8f, 0.0f);
    // Away from the opening section the second kick is pushed off the beat every other bar.
    const bool push = barSection_[bar] != barSection_[0] && bar % 2 == 1;
    Add(Instrument::Kick, b + (push ? 2.5 : 2.0), 0.5, 0, 0.6f, 0.0f);
    for (int i = 0; i < 8; ++i) {
      // In a section's last bar the eighths stop at beat 3 to make room for the four rising
      // sixteenths below.
      if (fill && i >= 6) continue;
      const bool off = i % 2 == 1;
      Add(Instrument::Shaker, b + 0.5 * i + (off ? 0.04 : 0.0), 0.25, 0, off ? 0.55f : 0.32f, 0.4f);
    }
    Add(Instrument::Rim, b + 1.0, 0.25, 0, 0.5f, -0.2f);
    Add(Instrument::Rim, b + 3.0, 0.25, 0, fill ? 0.4f : 0.5f, -0.2f);
    if (fill) {
      for (int i = 0; i < 4; ++i) Add(Instrument::Shaker, b + 3.0 + 0.25 * i, 0.2, 0, 0.35f + 0.08f * i, 0.4f);
      Add(Instrument::Rim, b + 3.5, 0.25, 0, 0.35f, 0.2f);
      Add(Instrument::Rim, b + 3.75, 0.25, 0, 0.45f, 0.2f);
    }
  }
}

// The length is exactly the bars in beats, whatever the notes' tails do. The generator is not
// reseeded here, so a second call on the same object continues its sequence.
Score MusicComposer::Compose() {
  score_ = {};
  score_.length = Beat(static_cast<double>(bars_.size() * kBeats));
  if (plan_.style == "menu") {
    PadChords(48, 67, 0.55f);
    GuitarArpeggios();
    Melody(Instrument::Flute, FluteStyle(), 4, 0.7f, 0.2f);
  } else {
    PadChords(50, 69, 0.3f);
    GuitarOffbeats();
    WalkingBass();
    Percussion();
    Melody(Instrument::Marimba, MarimbaStyle(), 0, 0.85f, 0.15f);
  }
  return score_;
}

}  // namespace sound
