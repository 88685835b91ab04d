/*
 * Measures pitch, level and period directly on sample vectors, so that tests can judge rendered
 * sound by tolerance instead of by stored samples.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace sound::test {

// Frequency from the count of upward zero crossings in [from, to) seconds of a mono signal.
inline double ZeroCrossingHz(const std::vector<float>& s, double from, double to, int rate = 44100) {
  const auto a = static_cast<std::size_t>(from * rate);
  const auto b = std::min(s.size(), static_cast<std::size_t>(to * rate));
  int crossings = 0;
  for (std::size_t i = a + 1; i < b; ++i) {
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++crossings;
  }
  // 352 crossings in a 0.8 s window give 440 Hz, and one crossing more or less moves that by 1.25
  // Hz, so short windows need wider tolerances. The window must not be empty, as its length is the
  // divisor.
  return crossings / (static_cast<double>(b - a) / rate);
}

inline double Rms(const std::vector<float>& s, double from, double to, int rate = 44100) {
  const auto a = static_cast<std::size_t>(from * rate);
  const auto b = std::min(s.size(), static_cast<std::size_t>(to * rate));
  double sum = 0.0;
  for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(s[i]) * s[i];
  return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0.0;
}

inline float Peak(const std::vector<float>& s) {
  float p = 0.0f;
  for (float x : s) p = std::max(p, std::abs(x));
  return p;
}

// Period in samples with the strongest normalised autocorrelation within [minLag, maxLag].
inline std::size_t BestPeriod(const std::vector<float>& s, std::size_t from, std::size_t count, std::size_t minLag,
                              std::size_t maxLag) {
  std::size_t best = minLag;
  double bestScore = -1.0;
  for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
    double num = 0.0, e1 = 0.0, e2 = 0.0;
    // Reads as far as from + count + maxLag - 1, with no bounds check, so the caller must supply
    // that many samples.
    for (std::size_t i = from; i < from + count; ++i) {
      num += s[i] * s[i + lag];
      e1 += s[i] * s[i];
      e2 += s[i + lag] * s[i + lag];
    }
    // Dividing by both energies stops a louder stretch from winning by level alone. The small
    // constant gives silence a score of 0 instead of 0 / 0, and on equal scores the shortest lag
    // is kept.
    const double score = num / std::sqrt(e1 * e2 + 1e-12);
    if (score > bestScore) {
      bestScore = score;
      best = lag;
    }
  }
  return best;
}

}  // namespace sound::test
