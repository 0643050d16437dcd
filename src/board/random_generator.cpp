/*
 * Draws from weights and pools by way of the engine's random source. Both set-building methods
 * fill their result from the last index to the first and refill a used-up pool only while elements
 * are still to come.
 */
#include "board/random_generator.h"

#include <numeric>
#include <stdexcept>

#include "engine/platform/random.h"

namespace Core {
namespace {

// Takes one element out of `pool` at random.
int Draw(std::vector<int>& pool) {
  const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
  const int drawn = pool[index];
  pool.erase(pool.begin() + index);
  return drawn;
}

std::vector<int> ResultOf(int numRequired) {
  // Checked first because a negative count would turn into a huge unsigned size for the vector.
  if (numRequired < 0) throw std::invalid_argument("A negative number of elements was asked for");
  return std::vector<int>(numRequired);
}

}  // namespace

int RandomGenerator::Choose(const std::vector<float>& probs) {
  if (probs.empty()) return -1;
  // Scales the draw to the sum of the weights, which need not be 1. With weights 1 and 3 and a
  // draw of 0.5, r is 2; it passes the first, drops to 1 and lands in the second.
  float r = std::accumulate(probs.begin(), probs.end(), 0.f) * engine::Random::Value();
  for (std::size_t i = 0; i < probs.size(); ++i) {
    if (r < probs[i]) return static_cast<int>(i);
    r -= probs[i];
  }
  // Reached when rounding leaves r at or above the last weight, or when all weights are zero.
  return static_cast<int>(probs.size()) - 1;
}

std::vector<int> RandomGenerator::ChooseSetWithDiffPercent(int numRequired, const std::vector<int>& pool,
                                                           float prob) {
  if (numRequired == 0 || pool.empty()) return {};
  std::vector<int> result = ResultOf(numRequired);
  std::vector<int> left = pool;
  for (int i = numRequired - 1; i >= 0; --i) {
    // The last element has no neighbour at i + 1 to repeat, so it is always drawn.
    const bool drawsAfresh = i == numRequired - 1 || engine::Random::Value() < prob;
    result[i] = drawsAfresh ? Draw(left) : result[i + 1];
    if (i > 0 && left.empty()) left = pool;
  }
  return result;
}

std::vector<int> RandomGenerator::ChooseUniqueSetWithProbs(
    int numRequired, const std::vector<std::pair<int, float>>& poolProbDic) {
  std::vector<int> result = ResultOf(numRequired);
  std::vector<int> keys;
  std::vector<float> weights;
  const auto refill = [&] {
    for (const auto& [key, weight] : poolProbDic) {
      keys.push_back(key);
      weights.push_back(weight);
    }
  };
  refill();
  for (int i = numRequired - 1; i >= 0; --i) {
    const int chosen = Choose(weights);
    if (chosen < 0) throw std::out_of_range("There is nothing to choose from");
    result[i] = keys[chosen];
    // Keys and weights are erased at the same index, as chosen must point to a matching pair in
    // both.
    keys.erase(keys.begin() + chosen);
    weights.erase(weights.begin() + chosen);
    if (i > 0 && keys.empty()) refill();
  }
  return result;
}

}  // namespace Core
