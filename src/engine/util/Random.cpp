/*
 * Spreads a 64-bit seed over four state words, steps them once for each raw draw and maps that
 * draw to an integer or float range. The static Random calls share one generator, built with the
 * default seed on first use, so an extra draw by one caller shifts the numbers of those after it.
 */
#include "engine/util/Random.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Rng::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& word : s_) word = SplitMix64(x);
}

uint64_t Rng::Next() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

uint64_t Rng::Below(uint64_t n) {
  if (n == 0) return 0;
  // Draws at or above the largest multiple of n that fits are redrawn.
  const uint64_t rejectFrom = std::numeric_limits<uint64_t>::max() - (std::numeric_limits<uint64_t>::max() % n + 1) % n;
  // For n = 10, 2^64 leaves a remainder of 6, so the six highest draws are redrawn.
  uint64_t r = Next();
  while (r > rejectFrom) r = Next();
  return r % n;
}

int Rng::Range(int a, int b) {
  if (a > b) std::swap(a, b);
  // Widened to 64 bits first: the full int range has a span of 2^32, which int cannot hold.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a)) + 1;
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(Below(span)));
}

float Rng::Range(float a, float b) {
  const double t = Value();
  const double v = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t;
  const float result = static_cast<float>(v);
  // Rounding the double to float can step past an end.
  return std::clamp(result, std::min(a, b), std::max(a, b));
}

float Rng::Value() {
  constexpr double kSteps = static_cast<double>((1u << 24) - 1);
  return static_cast<float>(static_cast<double>(Next() >> 40) / kSteps);
}

Rng& Random::Generator() {
  static Rng rng;
  return rng;
}

void Random::Seed(uint64_t seed) { Generator().Seed(seed); }
int Random::Range(int a, int b) { return Generator().Range(a, b); }
float Random::Range(float a, float b) { return Generator().Range(a, b); }
float Random::Value() { return Generator().Value(); }

}  // namespace eng
