// The weighted and repeated choices behind refills, shuffles and combo cards.
#include "board/random_generator.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/platform/random.h"

namespace board_test {
namespace {

using Core::RandomGenerator;
using testing::UnorderedElementsAre;

class RandomChoices : public testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each one starts from seed 7, whatever ran before
  // it.
  RandomChoices() { engine::Random::Seed(7); }

  // How often `happens` holds in `trials` tries, as a share.
  template <class Trial>
  static double ShareOf(int trials, Trial happens) {
    int count = 0;
    for (int i = 0; i < trials; ++i) count += happens() ? 1 : 0;
    // The cast comes before the division; integers would give 0 for every share below 1.
    return static_cast<double>(count) / trials;
  }
};

TEST_F(RandomChoices, ChooseFollowsTheWeights) {
  EXPECT_EQ(RandomGenerator::Choose({}), -1);
  for (int i = 0; i < 100; ++i) {
    // Nothing is below a total of nothing, so the last index is chosen.
    EXPECT_EQ(RandomGenerator::Choose({0, 0, 0}), 2);
    EXPECT_EQ(RandomGenerator::Choose({0, 5, 0}), 1);
  }
  // Weights are shares of their total: 80 of 100 is 0.80. Over 20000 tries the standard deviation
  // is about 0.003, so the margin of 0.02 leaves ample room for chance.
  EXPECT_NEAR(ShareOf(20000, [] { return RandomGenerator::Choose({80, 15, 5}) == 0; }), 0.80, 0.02);
  EXPECT_NEAR(ShareOf(20000, [] { return RandomGenerator::Choose({80, 15, 5}) == 2; }), 0.05, 0.01);
}

TEST_F(RandomChoices, ARunRepeatsOrDrawsAfreshByItsChance) {
  for (int i = 0; i < 50; ++i) {
    // The last argument is a share from 0 to 1, not a percentage: 0 repeats the first draw, 1
    // draws a different value each time until the pool is empty.
    const std::vector<int> same = RandomGenerator::ChooseSetWithDiffPercent(3, {1, 2, 3}, 0);
    EXPECT_TRUE(same[0] == same[1] && same[1] == same[2]);
    EXPECT_THAT(RandomGenerator::ChooseSetWithDiffPercent(3, {1, 2, 3}, 1), UnorderedElementsAre(1, 2, 3));
    // The pool is used up after two, and drawn from afresh.
    const std::vector<int> pairs = RandomGenerator::ChooseSetWithDiffPercent(4, {1, 2}, 1);
    EXPECT_THAT(std::vector(pairs.begin(), pairs.begin() + 2), UnorderedElementsAre(1, 2));
    EXPECT_THAT(std::vector(pairs.begin() + 2, pairs.end()), UnorderedElementsAre(1, 2));
  }
  // A fresh draw leaves out the value before it. If it could return that value, the share would be
  // 0.5 x 2/3, about 0.33, and fall outside the margin.
  EXPECT_NEAR(
      ShareOf(4000,
              [] {
                const std::vector<int> run = RandomGenerator::ChooseSetWithDiffPercent(2, {1, 2, 3}, 0.5f);
                return run[0] != run[1];
              }),
      0.5, 0.05);
}

TEST_F(RandomChoices, ARunOfNothingIsEmpty) {
  EXPECT_TRUE(RandomGenerator::ChooseSetWithDiffPercent(0, {1, 2}, 0.5f).empty());
  EXPECT_TRUE(RandomGenerator::ChooseSetWithDiffPercent(3, {}, 0.5f).empty());
  EXPECT_THROW(RandomGenerator::ChooseSetWithDiffPercent(-1, {1}, 0.5f), std::invalid_argument);
}

TEST_F(RandomChoices, UniqueKeysComeOnceBeforeAnyComesAgain) {
  const std::vector<std::pair<int, float>> equal{{1, 1}, {2, 1}, {3, 1}, {4, 1}};
  for (int i = 0; i < 50; ++i) {
    // Five keys from four must repeat one, and the repeat stands first: in 3 1 4 2 3 the last four
    // hold each key once.
    const std::vector<int> keys = RandomGenerator::ChooseUniqueSetWithProbs(5, equal);
    EXPECT_THAT(std::vector(keys.begin() + 1, keys.end()), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(keys[0], testing::AllOf(testing::Ge(1), testing::Le(4)));
    EXPECT_THAT(RandomGenerator::ChooseUniqueSetWithProbs(1, {{1, 0}, {2, 3}, {3, 0}}),
                testing::ElementsAre(2));
  }
  // No pairs at all is an error here, while ChooseSetWithDiffPercent returns an empty run for an
  // empty pool.
  EXPECT_THROW(RandomGenerator::ChooseUniqueSetWithProbs(1, {}), std::out_of_range);
}

}  // namespace
}  // namespace board_test
