#pragma once

#include <vector>

#include "Recipe.h"

namespace sound {

constexpr int kSampleRate = 44100;

// Synthesises an effect recipe into mono samples in [-1, 1], normalised to the recipe's peak.
class SoundRenderer {
 public:
  // A looped sound ends where it starts: its tail is cross-faded into its head.
  static std::vector<float> Render(const Recipe& recipe, bool loop);

  // Scales samples so that their largest magnitude is the given level in dBFS.
  static void Normalise(std::vector<float>& samples, double peakDb);

 private:
  static void RenderLayer(const Recipe& recipe, std::size_t layerIndex, double soundLength, std::vector<float>& mix);
  static void RenderInstance(const Layer& layer, double start, double length, double freq, double gain,
                             std::uint64_t seed, std::vector<float>& mix);
  static void Master(const Recipe& recipe, std::vector<float>& samples);
};

}  // namespace sound
