/*
 * Checks the list helpers by comparing results with permutations, a hand-written shuffle and
 * counted outcomes. Shuffle draws either from the shared generator set by Random::Seed or from an
 * Rng passed in, so fixing the seed makes each of these runs repeatable.
 */
#include "engine/util/GameUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

namespace eng {
namespace {

// Gives 0 to n - 1 in order, so after a shuffle each value tells where it came from; n must not be
// negative.
std::vector<int> Iota(int n) {
  std::vector<int> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

TEST(GameUtilsTest, ShuffleIsAPermutationReproducibleBySeed) {
  Random::Seed(42);
  std::vector<int> a = Iota(52);
  GameUtils::Shuffle(a);
  EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), Iota(52).begin()));
  EXPECT_NE(a, Iota(52));

  Random::Seed(42);
  std::vector<int> b = Iota(52);
  GameUtils::Shuffle(b);
  EXPECT_EQ(a, b);

  Random::Seed(43);
  std::vector<int> c = Iota(52);
  GameUtils::Shuffle(c);
  EXPECT_NE(a, c);
}

TEST(GameUtilsTest, ShuffleSwapsEachIndexWithOneFromItselfToTheLast) {
  // Same seed, written out as index i swapped with Range(i, last).
  Rng reference(99);
  std::vector<int> expected = Iota(10);
  for (int i = 0; i < 10; ++i)
    std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(reference.Range(i, 9))]);
  // The literal pins the generator's draws too, so a change in Range shows up here even if Shuffle
  // still follows it.
  EXPECT_EQ(expected, (std::vector<int>{8, 7, 5, 0, 6, 3, 4, 9, 1, 2}));

  Rng rng(99);
  std::vector<int> shuffled = Iota(10);
  GameUtils::Shuffle(shuffled, rng);
  EXPECT_EQ(shuffled, expected);
}

TEST(GameUtilsTest, ShuffleGivesEveryOrderEqually) {
  // Swapping with any index (not only from i on) would favour some of the six orders.
  Rng rng(7);
  std::map<std::vector<int>, int> counts;
  for (int i = 0; i < 60000; ++i) {
    std::vector<int> v = Iota(3);
    GameUtils::Shuffle(v, rng);
    ++counts[v];
  }
  ASSERT_EQ(counts.size(), 6u);
  // 60000 runs over 6 orders give 10000 each; 350 is nearly four standard deviations (about 91).
  for (const auto& [order, n] : counts) EXPECT_NEAR(n, 10000, 350);
}

TEST(GameUtilsTest, ShuffleOfShortListsLeavesThemWhole) {
  std::vector<std::string> empty;
  GameUtils::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
  std::vector<std::string> one{"K_S"};
  GameUtils::Shuffle(one);
  EXPECT_EQ(one, std::vector<std::string>{"K_S"});
}

TEST(GameUtilsTest, SwapAndTranslate) {
  std::vector<std::string> v{"a", "b", "c"};
  GameUtils::Swap(v, 0, 2);
  EXPECT_EQ(v, (std::vector<std::string>{"c", "b", "a"}));
  // Each offset is added to its own axis: 1 - 1 = 0, 2 + 0.5 = 2.5 and 3 + 10 = 13.
  EXPECT_EQ(GameUtils::Translate(Vec3(1, 2, 3), -1, 0.5f, 10), Vec3(0, 2.5f, 13));
}

}  // namespace
}  // namespace eng
