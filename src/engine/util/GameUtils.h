#pragma once
// Small list and vector helpers the game shares. Shuffles draw from the
// game's one generator, so a seed reproduces them.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/util/Random.h"

namespace eng {

class GameUtils {
 public:
  // In place: each index i, first to last, swaps with a uniform index in [i, last].
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Shuffle(list, Random::Generator());
  }

  template <class T>
  static void Shuffle(std::vector<T>& list, Rng& rng) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      const size_t j = i + static_cast<size_t>(rng.Below(n - i));
      Swap(list, i, j);
    }
  }

  template <class T>
  static void Swap(std::vector<T>& list, size_t i, size_t j) {
    using std::swap;
    swap(list[i], list[j]);
  }

  static Vec3 Translate(Vec3 v, float x, float y, float z);
};

}  // namespace eng
