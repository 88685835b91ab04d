/*
 * Reads the line-based recipe text into a Recipe. Each line is split into words and handed to a
 * reader whose state decides what the first word may mean: global settings first, then either
 * music keys or the keys of the latest layer. Checks on a single value fail at once with the line
 * number, while checks that need the whole file wait for Finish, which must run after the last
 * line. Every failure found here is thrown as a ParseError.
 */
#include "RecipeParser.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace sound {

namespace {

// Parses one file, tracking the current line for messages.
class Reader {
 public:
  // Fills the caller's recipe in place through a reference, so that recipe must outlive the
  // reader.
  Reader(Recipe& recipe, const std::string& path) : recipe_(recipe), path_(path) {}

  // Needs at least one word. The words are kept by pointer, valid only during this call. Since an
  // open layer takes every later line except a new 'layer', global settings must stand before the
  // first layer.
  void Line(int number, const std::vector<std::string>& words) {
    line_ = number;
    words_ = &words;
    const std::string& key = words[0];
    if (key == "layer") {
      StartLayer();
    } else if (layer_ != nullptr) {
      LayerKey(key);
    } else if (recipe_.music) {
      MusicKey(key);
    } else {
      GlobalKey(key);
    }
  }

  // Cross-checks that no single line can decide. It passes explicit line numbers because the
  // current line is by now just the last one read.
  void Finish() {
    if (recipe_.music) {
      FinishMusic();
      return;
    }
    if (recipe_.layers.empty()) Fail(0, "a sound needs at least one layer");
    for (const Layer& l : recipe_.layers) {
      if (l.start >= recipe_.length) Fail(l.line, "layer starts after the end of the sound");
      // The counts must agree only when there are several notes and explicit times; a single note
      // can go with any number of times.
      if (l.notes.size() > 1 && !l.times.empty() && l.notes.size() != l.times.size()) {
        Fail(l.line, "'notes' and 'times' must have the same count");
      }
    }
  }

 private:
  // Line 0 is a problem with the file as a whole.
  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw ParseError(path_ + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + what);
  }
  [[noreturn]] void Fail(const std::string& what) const { Fail(line_, what); }

  const std::vector<std::string>& W() const { return *words_; }

  // Bounds the number of values after the key, both ends included, so the reads that follow stay
  // within the line.
  void Count(std::size_t lo, std::size_t hi) const {
    const std::size_t n = W().size() - 1;
    if (n < lo || n > hi) {
      Fail("'" + W()[0] + "' takes " +
           (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) + " values, got " +
           std::to_string(n));
    }
  }

  double Number(std::size_t i) const {
    const std::string& s = W().at(i);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be used up, so '1.5s' is rejected instead of being read as 1.5. The
    // conversion ignores the system locale: the decimal sign is always a point.
    if (ec != std::errc() || end != s.data() + s.size()) Fail("'" + s + "' is not a number");
    return v;
  }

  double Positive(std::size_t i) const {
    const double v = Number(i);
    if (v <= 0.0) Fail("'" + W()[0] + "' needs a value above 0");
    return v;
  }

  double NonNegative(std::size_t i) const {
    const double v = Number(i);
    if (v < 0.0) Fail("'" + W()[0] + "' needs a value of 0 or more");
    return v;
  }

  double Unit(std::size_t i) const {
    const double v = Number(i);
    if (v < 0.0 || v > 1.0) Fail("'" + W()[0] + "' needs a value from 0 to 1");
    return v;
  }

  // A frequency in Hz or a note name.
  double Pitch(std::size_t i) const {
    // Note names are tried first, which is unambiguous because they begin with a capital A to G
    // and must end in an octave. 'A4' becomes 440 Hz; anything else must be a number above 0.
    if (const auto note = RecipeParser::NoteNumber(W().at(i))) return MidiToHz(*note);
    return Positive(i);
  }

  // "A", "A -> B": returns the sweep and the index after it.
  Sweep ReadSweep(std::size_t i, bool pitch, std::size_t& next) const {
    auto value = [&](std::size_t k) { return pitch ? Pitch(k) : NonNegative(k); };
    Sweep s;
    // Without an arrow both ends are equal, which makes a constant value.
    s.from = s.to = value(i);
    next = i + 1;
    if (next < W().size() && W()[next] == "->") {
      if (next + 1 >= W().size()) Fail("'->' needs a value after it");
      s.to = value(next + 1);
      // Lets the caller carry on behind the sweep. For 'lowpass 800 -> 200 q 2' the next index is
      // 4, the 'q'.
      next += 2;
    }
    return s;
  }

  void GlobalKey(const std::string& key) {
    if (key == "length") {
      Count(1, 1);
      recipe_.length = Positive(1);
    } else if (key == "peak") {
      Count(1, 1);
      recipe_.peakDb = Number(1);
      // Full scale is 0 dBFS, so accepted values are negative and leave at least half a decibel of
      // headroom.
      if (recipe_.peakDb > -0.5 || recipe_.peakDb < -30.0) Fail("'peak' must lie between -30 and -0.5 dBFS");
    } else if (key == "seed") {
      Count(1, 1);
      // Read as a floating-point number and cut to an integer: 7.9 gives 7, and values above 2 to
      // the 53rd may be rounded.
      recipe_.seed = static_cast<std::uint64_t>(NonNegative(1));
    } else if (key == "reverb") {
      Count(2, 3);
      recipe_.reverbSize = Unit(1);
      recipe_.reverbMix = Unit(2);
      if (W().size() > 3) recipe_.reverbDamp = Unit(3);
    } else if (key == "echo") {
      Count(3, 3);
      recipe_.echoDelay = Positive(1);
      recipe_.echoFeedback = Unit(2);
      recipe_.echoMix = Unit(3);
    } else if (key == "fadein") {
      Count(1, 1);
      recipe_.fadeIn = NonNegative(1);
    } else if (key == "fadeout") {
      Count(1, 1);
      recipe_.fadeOut = NonNegative(1);
    } else if (key == "music") {
      Count(1, 1);
      if (!recipe_.layers.empty()) Fail("'music' must come before any layer");
      // From the next line on, the presence of this plan sends keys to MusicKey instead of this
      // method.
      recipe_.music.emplace();
      recipe_.music->style = W()[1];
      if (recipe_.music->style != "menu" && recipe_.music->style != "level") Fail("music style is 'menu' or 'level'");
    } else {
      Fail("unknown key '" + key + "'");
    }
  }

  void MusicKey(const std::string& key) {
    MusicPlan& m = *recipe_.music;
    if (key == "tempo") {
      Count(1, 1);
      m.tempo = Positive(1);
      if (m.tempo < 40.0 || m.tempo > 200.0) Fail("'tempo' must lie between 40 and 200");
    } else if (key == "key") {
      Count(2, 2);
      // The key is given without an octave, so octave 3 is added to place the tonic: 'A' gives 57,
      // 'Bb' gives 58.
      const auto note = RecipeParser::NoteNumber(W()[1] + "3");
      if (!note) Fail("'" + W()[1] + "' is not a note name");
      m.tonic = *note;
      if (W()[2] != "major" && W()[2] != "minor") Fail("the mode is 'major' or 'minor'");
      m.minor = W()[2] == "minor";
    } else if (key == "section") {
      if (W().size() < 3) Fail("'section' needs a name and at least one chord");
      // A section named twice keeps its last definition. Chords stay as text here and are parsed
      // only when the music is composed.
      m.sections[W()[1]] = std::vector<std::string>(W().begin() + 2, W().end());
    } else if (key == "form") {
      if (W().size() < 2) Fail("'form' needs at least one section name");
      m.form.assign(W().begin() + 1, W().end());
    } else if (key == "seed" || key == "peak" || key == "reverb") {
      // The only global settings a recipe may still change after 'music'; any others have to come
      // before it.
      GlobalKey(key);
    } else {
      Fail("unknown music key '" + key + "'");
    }
  }

  void FinishMusic() {
    const MusicPlan& m = *recipe_.music;
    if (m.form.empty()) Fail(0, "music needs a 'form'");
    // Checked at the end so that 'form' may stand before the sections it names. The composer
    // relies on this when it looks each name up.
    for (const std::string& name : m.form) {
      if (!m.sections.contains(name)) Fail(0, "form names section '" + name + "' which is not defined");
    }
  }

  void StartLayer() {
    if (recipe_.music) Fail("music recipes have no layers");
    Count(1, 1);
    static const std::map<std::string, Source> kinds{
        {"sine", Source::Sine}, {"triangle", Source::Triangle}, {"square", Source::Square},
        {"saw", Source::Saw},   {"noise", Source::Noise},       {"pluck", Source::Pluck},
        {"fm", Source::Fm},     {"crackle", Source::Crackle},   {"mallet", Source::Mallet},
    };
    const auto it = kinds.find(W()[1]);
    if (it == kinds.end()) Fail("unknown layer type '" + W()[1] + "'");
    recipe_.layers.emplace_back();
    // Growing the vector can move the layers, so the pointer is taken anew after each addition and
    // never kept across one.
    layer_ = &recipe_.layers.back();
    layer_->source = it->second;
    // Remembered so Finish can point at the layer's own line.
    layer_->line = line_;
  }

  void ReadFilter(FilterMode mode) {
    if (W().size() < 2) Fail("'" + W()[0] + "' needs a cutoff");
    FilterStage f;
    f.mode = mode;
    std::size_t next = 0;
    f.cutoff = ReadSweep(1, true, next);
    if (next < W().size()) {
      // After the cutoff there may be nothing, or exactly 'q' and one value; the second test
      // rejects both a missing value and extra words.
      if (W()[next] != "q" || next + 2 != W().size()) Fail("expected 'q VALUE' after the cutoff");
      f.q = Positive(next + 1);
    }
    // Filters add up in the order written, unlike most layer keys, where a repeated key replaces
    // the earlier value.
    layer_->filters.push_back(f);
  }

  // Keys may come in any order within a layer. Those left out keep the defaults from Layer.
  void LayerKey(const std::string& key) {
    Layer& l = *layer_;
    if (key == "start") {
      Count(1, 1);
      l.start = NonNegative(1);
    } else if (key == "length") {
      Count(1, 1);
      l.length = Positive(1);
    } else if (key == "gain") {
      Count(1, 1);
      l.gainDb = Number(1);
    } else if (key == "freq") {
      std::size_t next = 0;
      if (W().size() < 2) Fail("'freq' needs a value");
      l.freq = ReadSweep(1, true, next);
      if (next != W().size()) Fail("unexpected '" + W()[next] + "' after the frequency");
    } else if (key == "glide") {
      Count(1, 1);
      l.glide = Positive(1);
    } else if (key == "bend") {
      Count(1, 1);
      l.bend = Number(1);
    } else if (key == "notes") {
      if (W().size() < 2) Fail("'notes' needs at least one note");
      // A second 'notes' line replaces the first rather than extending it.
      l.notes.clear();
      for (std::size_t i = 1; i < W().size(); ++i) l.notes.push_back(Pitch(i));
    } else if (key == "step") {
      Count(1, 1);
      l.step = NonNegative(1);
    } else if (key == "times") {
      if (W().size() < 2) Fail("'times' needs at least one time");
      l.times.clear();
      for (std::size_t i = 1; i < W().size(); ++i) l.times.push_back(NonNegative(i));
    } else if (key == "repeat") {
      Count(2, 3);
      l.repeat = static_cast<int>(Positive(1));
      l.every = NonNegative(2);
      if (W().size() > 3) l.jitter = NonNegative(3);
    } else if (key == "adsr") {
      Count(4, 4);
      // Attack, decay and release are times, but sustain is a level from 0 to 1.
      l.env = {EnvelopeKind::Adsr, NonNegative(1), NonNegative(2), Unit(3), NonNegative(4)};
    } else if (key == "perc") {
      Count(2, 3);
      // A percussive shape has no sustain and its decay must be above 0; the third value is an
      // optional release.
      l.env = {EnvelopeKind::Perc, NonNegative(1), Positive(2), 0.0, W().size() > 3 ? NonNegative(3) : 0.01};
    } else if (key == "flat") {
      Count(0, 2);
      l.env = {EnvelopeKind::Flat, W().size() > 1 ? NonNegative(1) : 0.003, 0.0, 1.0,
               W().size() > 2 ? NonNegative(2) : 0.01};
    } else if (key == "lowpass") {
      ReadFilter(FilterMode::Lowpass);
    } else if (key == "highpass") {
      ReadFilter(FilterMode::Highpass);
    } else if (key == "bandpass") {
      ReadFilter(FilterMode::Bandpass);
    } else if (key == "voices") {
      Count(2, 2);
      l.voices = static_cast<int>(Positive(1));
      l.detune = NonNegative(2);
      if (l.voices > 16) Fail("at most 16 voices");
    } else if (key == "vibrato") {
      Count(2, 2);
      l.vibratoRate = NonNegative(1);
      l.vibratoCents = NonNegative(2);
    } else if (key == "tremolo") {
      Count(2, 2);
      l.tremoloRate = NonNegative(1);
      l.tremoloDepth = Unit(2);
    } else if (key == "color") {
      Count(1, 1);
      if (W()[1] == "white")
        l.color = NoiseColor::White;
      else if (W()[1] == "pink")
        l.color = NoiseColor::Pink;
      else if (W()[1] == "brown")
        l.color = NoiseColor::Brown;
      else
        Fail("noise colour is 'white', 'pink' or 'brown'");
    } else if (key == "decay") {
      Count(1, 1);
      l.decay = Positive(1);
    } else if (key == "bright") {
      Count(1, 1);
      l.bright = Unit(1);
    } else if (key == "ratio") {
      Count(1, 1);
      l.ratio = Positive(1);
    } else if (key == "index") {
      std::size_t next = 0;
      if (W().size() < 2) Fail("'index' needs a value");
      // The index is a plain number, not a pitch, so note names are refused and 0 is allowed.
      l.index = ReadSweep(1, false, next);
      if (next != W().size()) Fail("unexpected '" + W()[next] + "' after the index");
    } else if (key == "density") {
      Count(1, 1);
      l.density = Positive(1);
    } else {
      Fail("unknown layer key '" + key + "'");
    }
  }

  Recipe& recipe_;
  std::string path_;
  Layer* layer_ = nullptr;
  int line_ = 0;
  const std::vector<std::string>* words_ = nullptr;
};

// Words of a line; a comment starts at a '#' that begins a word, so sharps like "C#5" stay notes.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  // Extraction skips all white space and never yields an empty word, so reading the first
  // character is valid and a blank line gives an empty list.
  for (std::string w; in >> w;) {
    if (w[0] == '#') break;
    words.push_back(w);
  }
  return words;
}

}  // namespace

std::optional<int> RecipeParser::NoteNumber(const std::string& word) {
  // Semitones above C for the letters A to G, in that order, since octave numbers change at C.
  static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};
  if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') return std::nullopt;
  int pc = kLetters[word[0] - 'A'];
  std::size_t i = 1;
  // The length check above guarantees a second character here.
  if (word[i] == '#') {
    ++pc;
    ++i;
  } else if (word[i] == 'b') {
    --pc;
    ++i;
  }
  int octave = 0;
  const auto [end, ec] = std::from_chars(word.data() + i, word.data() + word.size(), octave);
  // Rejects a missing octave, as in 'C#', and anything left over behind it.
  if (ec != std::errc() || end != word.data() + word.size() || i == word.size()) return std::nullopt;
  // C4 gives 12 * 5 + 0 = 60. Accidentals may cross the octave border without special care: Cb4 is
  // 59 and B#3 is 60.
  return 12 * (octave + 1) + pc;
}

Recipe RecipeParser::ParseText(const std::string& text, const std::string& path) {
  Recipe recipe;
  recipe.path = path;
  Reader reader(recipe, path);
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counts blank and comment lines too, so messages match the line numbers an editor shows.
    ++number;
    const auto words = Split(line);
    if (!words.empty()) reader.Line(number, words);
  }
  reader.Finish();
  return recipe;
}

Recipe RecipeParser::ParseFile(const std::string& path) {
  // Binary mode leaves carriage returns in the text; they count as white space when a line is
  // split, so both line-ending styles parse alike.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ParseError(path + ": cannot open the recipe");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseText(text.str(), path);
}

}  // namespace sound
