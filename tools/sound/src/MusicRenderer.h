#pragma once

#include "Recipe.h"
#include "Score.h"
#include "Wav.h"

namespace sound {

// Renders a score to a seamless stereo loop: every note, tail and reverb wraps around the loop point.
class MusicRenderer {
 public:
  static Audio Render(const Score& score, const Recipe& recipe);
  // Composes the recipe's music and renders it.
  static Audio Render(const Recipe& recipe);
};

}  // namespace sound
