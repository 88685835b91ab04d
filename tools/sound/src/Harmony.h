#pragma once

#include <string>
#include <vector>

namespace sound {

// A chord as absolute pitch classes (root first) within a key.
struct Chord {
  int root = 0;
  std::vector<int> tones;

  bool Contains(int midi) const;
  // The chord tone of the given index (0 root, 1 third, 2 fifth, 3 seventh) nearest above low.
  int ToneAtOrAbove(std::size_t index, int low) const;
};

// Key, scale and chord spelling: Roman numerals, scale tones and voice-led voicings.
class Harmony {
 public:
  Harmony(int tonic, bool minor);

  // "i", "VI", "V7", "IVmaj7", "ii", "Isus4", "vi7", "IVadd9": upper case is major, lower case minor.
  Chord Parse(const std::string& numeral) const;

  // The key's scale with tones adjusted to the chord (the raised seventh over a major V in minor).
  std::vector<int> ScaleFor(const Chord& chord) const;
  static bool InScale(const std::vector<int>& scale, int midi);

  // Picks `count` notes within [low, high] holding every chord tone once (then doubling the root),
  // moving as little as possible from the previous voicing.
  static std::vector<int> Voice(const Chord& chord, std::size_t count, int low, int high,
                                const std::vector<int>& previous);

  int Tonic() const { return tonic_; }

 private:
  int tonic_;
  bool minor_;
  std::vector<int> scale_;
};

}  // namespace sound
