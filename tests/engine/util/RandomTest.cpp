/*
 * Checks the seeded generator at three levels: raw 64-bit output, the mapping of that output to
 * ranges, and the shared Random facade over it. Some tests pin exact values, so any change to
 * seeding or mapping fails them; others draw many numbers and check bounds, coverage and evenness.
 * Every generator has a fixed seed, so the statistical tests give the same result on each run.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <vector>

namespace eng {
namespace {

// Builds a new generator for each call, so the list depends on the arguments alone.
std::vector<int> Draws(uint64_t seed, int count, int lo, int hi) {
  Rng rng(seed);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(rng.Range(lo, hi));
  return out;
}

TEST(RandomTest, GeneratorMatchesReferenceXoshiroOutput) {
  // Values from an independent implementation of splitmix64 seeding and xoshiro256**.
  Rng rng(12345);
  EXPECT_EQ(rng.Next(), 0xbe6a36374160d49bULL);
  EXPECT_EQ(rng.Next(), 0x214aaa0637a688c6ULL);
  EXPECT_EQ(rng.Next(), 0xf69d16de9954d388ULL);
}

TEST(RandomTest, IntegerRangeMappingIsPinned) {
  EXPECT_EQ(Draws(2024, 10, 1, 6), (std::vector<int>{5, 4, 6, 6, 4, 2, 1, 5, 2, 5}));
}

TEST(RandomTest, SameSeedRepeatsAndOtherSeedsDiffer) {
  EXPECT_EQ(Draws(7, 200, 0, 1000), Draws(7, 200, 0, 1000));
  EXPECT_NE(Draws(7, 200, 0, 1000), Draws(8, 200, 0, 1000));

  Rng rng(7);
  rng.Range(0, 10);
  // Saved after one draw, so restoring it must resume in mid-sequence rather than start again from
  // the seed.
  const Rng::State state = rng.GetState();
  const int next = rng.Range(0, 1000000);
  rng.SetState(state);
  EXPECT_EQ(rng.Range(0, 1000000), next);
}

TEST(RandomTest, FacadeUsesTheSeededGameGenerator) {
  Random::Seed(99);
  std::vector<float> fromFacade;
  for (int i = 0; i < 5; ++i)
    fromFacade.push_back(Random::Range(0, 100) + Random::Value() + Random::Range(-1.0f, 1.0f));
  Rng rng(99);
  for (int i = 0; i < 5; ++i) {
    // Each draw advances the generator, so this has to make the same three draws per pass as the
    // facade loop.
    const float expected = rng.Range(0, 100) + rng.Value() + rng.Range(-1.0f, 1.0f);
    EXPECT_EQ(fromFacade[static_cast<size_t>(i)], expected);
  }
}

TEST(RandomTest, IntegerRangeIncludesBothEndsAndNothingOutside) {
  struct Case {
    int a, b, lo, hi;
  };
  // The bounds may come in either order: Range(3, -2) must cover the same six values as Range(-2,
  // 3).
  for (const Case c :
       {Case{0, 1, 0, 1}, Case{-2, 3, -2, 3}, Case{3, -2, -2, 3}, Case{5, 5, 5, 5}, Case{-1, -1, -1, -1}}) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    std::map<int, int> seen;
    Rng rng(1);
    for (int i = 0; i < 2000; ++i) {
      const int v = rng.Range(c.a, c.b);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      ++seen[v];
    }
    // Every value must turn up, both ends included: for -2 to 3 that is 3 + 2 + 1 = 6 different
    // results.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1));
  }
}

TEST(RandomTest, FullIntegerRangeStaysDefined) {
  Rng rng(3);
  bool negative = false, positive = false;
  for (int i = 0; i < 100; ++i) {
    // This span holds 2^32 values: INT_MAX - INT_MIN overflows an int, and the count doesn't fit
    // in 32 bits.
    const int v = rng.Range(INT_MIN, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative);
  EXPECT_TRUE(positive);
}

TEST(RandomTest, IntegerRangeIsUniform) {
  // Six buckets, 60000 draws: a biased mapping (such as a plain modulo of a
  // small draw) or an off-by-one end would move a bucket far beyond 3 %.
  Rng rng(11);
  std::array<int, 6> counts{};
  for (int i = 0; i < 60000; ++i) ++counts[static_cast<size_t>(rng.Range(10, 15) - 10)];
  for (int c : counts) EXPECT_NEAR(c, 10000, 300);
}

TEST(RandomTest, BelowLargeBoundIsUnbiased) {
  // With n = 3 * 2^62 a modulo without rejection puts half of all draws in the lowest third.
  const uint64_t n = 3ULL << 62;
  Rng rng(5);
  int low = 0;
  // A third of n is 2^62, so about 10000 of 30000 draws should fall below it; the biased mapping
  // would give about 15000.
  for (int i = 0; i < 30000; ++i)
    if (rng.Below(n) < (1ULL << 62)) ++low;
  EXPECT_NEAR(low, 10000, 400);
}

TEST(RandomTest, FloatRangeStaysBetweenItsEnds) {
  struct Case {
    float a, b;
  };
  for (const Case c : {Case{2, 5}, Case{5, 2}, Case{-1, 1}, Case{1.5f, 1.5f}, Case{0, 1e-6f}}) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    Rng rng(2);
    // Each starts at the opposite end, so the draws have to pull them apart.
    float minSeen = hi, maxSeen = lo;
    for (int i = 0; i < 5000; ++i) {
      const float v = rng.Range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      minSeen = std::min(minSeen, v);
      maxSeen = std::max(maxSeen, v);
    }
    // Staying within bounds isn't enough: the draws must also come within 1 % of each end.
    EXPECT_LE(minSeen - lo, (hi - lo) * 0.01f);
    EXPECT_LE(hi - maxSeen, (hi - lo) * 0.01f);
  }
}

TEST(RandomTest, ValueCoversTheUnitInterval) {
  Rng rng(4);
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = rng.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  // The mean of 20000 even draws has a standard error of about 0.002, so 0.01 leaves room for
  // chance but not for a skewed mapping.
  EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

}  // namespace
}  // namespace eng
