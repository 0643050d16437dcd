// Weighted and repeated choices from the run's random source.
#pragma once

#include <utility>
#include <vector>

namespace Core {

class RandomGenerator {
 public:
  // The index of one of the weights, each as likely as it is heavy; -1 when there are none.
  static int Choose(const std::vector<float>& probs);
  // A run of elements in which each is drawn afresh with the chance `prob`, and otherwise repeats its
  // neighbour. Nothing is drawn twice until the pool is used up.
  static std::vector<int> ChooseSetWithDiffPercent(int numRequired, const std::vector<int>& pool, float prob);
  // Keys by weight, the pairs read in the order given. None comes twice until all have come once.
  static std::vector<int> ChooseUniqueSetWithProbs(int numRequired,
                                                   const std::vector<std::pair<int, float>>& poolProbDic);
};

}  // namespace Core
