// Where the HUD's star bar marks its three stars, taken from the weights of the star rating.
#pragma once

#include <array>
#include <cstddef>

#include "board/star_reward_handler.h"

namespace Core {

using StarMarkList = std::array<float, StarRewardHandler::RewardMileStone.size()>;

// Each mark stands where one more part of the rating is full: the goals, then the swipes that merged, then
// the moves left over.
constexpr StarMarkList StarMarks() {
  StarMarkList marks{};
  float sum = 0;
  for (std::size_t i = 0; i < marks.size(); ++i) marks[i] = sum += StarRewardHandler::RewardMileStone[i];
  return marks;
}

// The rating gives its second star only beyond the second mark, and its third at the last one; the bar
// lights its marks alike.
constexpr bool HasPassedStarMark(std::size_t index, float fill) {
  const float mark = StarMarks()[index];
  return index == 1 ? fill > mark : fill >= mark;
}

}  // namespace Core
