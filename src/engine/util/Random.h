#pragma once
// The game's one source of randomness. Every deal, shuffle, shake and effect
// draws from the same seedable generator, so a seed reproduces a whole run.
// The generator (xoshiro256** seeded through splitmix64) and the mapping to
// ranges are our own code, so a seed gives the same numbers on every machine.

#include <array>
#include <cstdint>

namespace eng {

// A self-contained generator; Random below holds the game's instance.
class Rng {
 public:
  static constexpr uint64_t kDefaultSeed = 0x6d61726967'6f6c64ULL;

  explicit Rng(uint64_t seed = kDefaultSeed) { Seed(seed); }

  void Seed(uint64_t seed);
  uint64_t Next();
  // Uniform in [0, n); 0 when n is 0. Unbiased (rejection sampling).
  uint64_t Below(uint64_t n);
  // Uniform integer from a to b, both included; reversed ends are swapped.
  int Range(int a, int b);
  // Uniform float between a and b, both ends reachable; the order of the ends does not matter.
  float Range(float a, float b);
  // Uniform in [0, 1], both ends included (24-bit steps).
  float Value();

  using State = std::array<uint64_t, 4>;
  State GetState() const { return s_; }
  void SetState(const State& state) { s_ = state; }

 private:
  State s_{};
};

// Static front of the game's single generator.
class Random {
 public:
  static void Seed(uint64_t seed);
  static int Range(int a, int b);
  static float Range(float a, float b);
  static float Value();
  static Rng& Generator();
};

}  // namespace eng
