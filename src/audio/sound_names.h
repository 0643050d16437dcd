// The sounds that the code asks for, by their keys in the sound bank: a category, "/" and a clip, or the
// category and "/Random" for a random clip of it. Every one of them must be shipped.
#pragma once

#include <string_view>

namespace Core {

struct SoundName {
  // A swipe, each merge it makes, and a goal that counts down.
  static constexpr std::string_view Move = "UI/move", Merge = "UI/merge_coin",
                                    CollectGoal = "UI/collect_goal";
  // A coin that lands on the HUD or the win screen.
  static constexpr std::string_view CoinEarn = "UI/coin_earn";
  // Any button of the kit, and a piece that cannot be picked.
  static constexpr std::string_view Click = "UI/click", CannotSelect = "Fx/cannot_select";
  // The music of Home and of a level.
  static constexpr std::string_view HomeMusic = "BGMHome/Random", PlayMusic = "BGMPlay/Random";
  // Each popup sounds as the category followed by the name of its view type.
  static constexpr std::string_view PopupCategory = "Popup/";

  static constexpr std::string_view All[] = {Move,  Merge,        CollectGoal, CoinEarn,
                                             Click, CannotSelect, HomeMusic,   PlayMusic};
};

}  // namespace Core
