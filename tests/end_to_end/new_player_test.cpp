// A new player's first levels, played with the pointer alone: both tutorials, a win and its rewards, the next
// level, a paid skill, running out of moves and buying more, the shop, quitting, the menu pages and the
// switches, and after a restart the progress kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/ability_handler.h"
#include "board/board_controller.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "data/user/user_manager.h"
#include "engine/platform/screen.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/per_run.h"
#include "input/core_input_handler.h"
#include "pack/project_content.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "playtest/simple_player.h"
#include "ui/gui_manager.h"

namespace playtest {
namespace {

using Core::Skill;
using Core::ViewType;

Core::UserLocalData Record() { return Core::GameDirector::Instance().UserManager().UserLocalData().value(); }
ViewType Popup() { return Core::GUIManager::State().CurrentPopup; }
ViewType Page() { return Core::GUIManager::State().CurrentView; }
Core::GameState GameState() { return Driver::Director()->GameState(); }
int MovesLeft() { return Driver::Board()->GetMoveLeft(); }
bool IsWon() { return Driver::Game()->IsWin(); }

bool SwipesAreFree() {
  return Core::CoreInputHandler::SwipeVertical() && Core::CoreInputHandler::SwipeHorizontal();
}

int Charges(Skill skill) {
  int charges = 0;
  Core::GameDirector::Instance().AbilityHandler().TryToGetFreeSkill(skill, charges);
  return charges;
}

std::vector<std::string> Buttons() {
  std::vector<std::string> paths;
  for (const ButtonSpot& button : ReachableButtons(engine::PerRun<engine::Screen>().Height))
    paths.push_back(button.Path);
  return paths;
}

std::string Listed() {
  std::string text;
  for (const std::string& path : Buttons()) text += "\n  " + path;
  return text;
}

// The first button that a tap would reach now whose path ends with `ending`.
std::optional<std::string> FindButton(const std::string& ending) {
  for (const std::string& path : Buttons())
    if (path.ends_with(ending)) return path;
  return std::nullopt;
}

bool Has(const std::string& ending) { return FindButton(ending).has_value(); }

constexpr const char* ShortLevel = R"(goals 1 x 2048
moves 6
drops 2 4
board
  2  .  .  4
  .  .  .  .
  .  .  .  .
  4  .  .  2
)";

class NewPlayerTest : public testing::Test {
 protected:
  void Start() {
    _driver.reset();
    scene::GameOptions options;
    options.App.WritableFolder = _folder.Path();
    _driver.emplace(options);
    _driver->Settle();
  }

  void Press(const std::string& ending) {
    const std::optional<std::string> path = FindButton(ending);
    ASSERT_TRUE(path) << "nothing to press like " << ending << " among" << Listed();
    _driver->Press(*path);
    _driver->Settle();
  }

  void Swipe(SwipeDirection direction) {
    _driver->Swipe(direction);
    _driver->Settle();
  }

  // Takes the first card when a full combo bar has dealt some.
  bool TakeDealtCard() {
    const std::optional<std::string> card = FindButton("/Cards/Hand/Card1");
    if (card) Press(*card);
    return card.has_value();
  }

  // Swipes as `choose` says, taking dealt cards, until the level is won or its moves are spent. The last
  // swipe may fill the combo bar, so its cards are taken too.
  template <class Choice>
  void SwipeUntilTheEnd(Choice choose) {
    for (int swipes = 0; swipes < 300; ++swipes) {
      if (TakeDealtCard()) continue;
      if (IsWon() || MovesLeft() <= 0) return;
      Swipe(choose());
    }
  }

  engine::TempFolder _folder;
  std::optional<Driver> _driver;
  Driver& Game() { return *_driver; }
};

TEST_F(NewPlayerTest, PlaysThroughTheFirstLevelsAndKeepsItsProgress) {
  Start();
  // A third level that cannot be won in its few moves, whatever the campaign's third level is like.
  pack::WriteLevelFile(_folder.Path(), {{3, pack::ParseLevel(ShortLevel)}});
  ASSERT_EQ(GameState(), Core::GameState::Playing) << "a new player starts in the first tutorial";
  ASSERT_EQ(Record().CurrentLevel, 1);
  const std::int64_t startingCoins = Record().Coin;

  // Tutorial 1: one sideways swipe, then one up or down, then the goals.
  const int moves = MovesLeft();
  Swipe(SwipeDirection::Up);
  EXPECT_EQ(MovesLeft(), moves) << "the first swipe must go sideways";
  Swipe(SwipeDirection::Left);
  ASSERT_EQ(MovesLeft(), moves - 1);
  Swipe(SwipeDirection::Right);
  EXPECT_EQ(MovesLeft(), moves - 1) << "the second swipe must go up or down";
  Swipe(SwipeDirection::Down);
  ASSERT_EQ(MovesLeft(), moves - 2);
  EXPECT_FALSE(IsWon()) << "the tutorial's two swipes cannot win";
  EXPECT_TRUE(Driver::Game()->IsPause()) << "the goals are shown while the game waits";
  Press("TutorialOne/Spotlight/Continue");
  EXPECT_FALSE(Driver::Game()->IsPause());
  EXPECT_TRUE(SwipesAreFree());
  EXPECT_TRUE(Has("HUDPlay/Controls/Skills/Swap")) << "the tutorial gives the skills back" << Listed();

  // Its level, won.
  SimplePlayer player(7);
  SwipeUntilTheEnd([&] { return player.Choose(LookAtBoard()); });
  ASSERT_TRUE(IsWon());
  // The win pays the leftover moves and the level's reward.
  EXPECT_EQ(Popup(), ViewType::Win);
  EXPECT_GT(Record().Coin, startingCoins + Core::GUIManager::State().RewardCoin);
  EXPECT_EQ(Record().NUXIndex, 1);

  // Tutorial 2 follows the win: a swipe fills the combo bar, and any card gives one free Double.
  Press("Win/TapToContinue/Holder/Next");
  ASSERT_EQ(GameState(), Core::GameState::Playing);
  ASSERT_EQ(Record().CurrentLevel, 2);
  const int comboMoves = MovesLeft();
  Swipe(SwipeDirection::Down);
  EXPECT_EQ(MovesLeft(), comboMoves) << "the combo tutorial swipes sideways";
  Swipe(SwipeDirection::Right);
  ASSERT_TRUE(Has("/Cards/Hand/Card3")) << "the first swipe fills the combo bar" << Listed();
  const std::int64_t coinsBeforeCard = Record().Coin;
  const std::map<Skill, int> charges{{Skill::Swap, Charges(Skill::Swap)},
                                     {Skill::Shuffle, Charges(Skill::Shuffle)},
                                     {Skill::GainOne, Charges(Skill::GainOne)},
                                     {Skill::FiveMove, Charges(Skill::FiveMove)}};
  Press("/Cards/Hand/Card3");
  EXPECT_TRUE(Driver::Board()->IsAwaitingPlayer()) << "the card arms Double";
  // Any piece will do.
  const SeenBoard board = LookAtBoard();
  int row = -1, col = -1;
  for (int r = 0; r < std::ssize(board) && row < 0; ++r)
    for (int c = 0; c < std::ssize(board[r]); ++c)
      if (!board[r][c].IsEmpty && board[r][c].Value > 0) row = r, col = c;
  ASSERT_GE(row, 0);
  const int doubled = board[row][col].Value * 2;
  Game().TapCell(row, col);
  Game().Settle();
  EXPECT_EQ(LookAtBoard()[row][col].Value, doubled);
  EXPECT_EQ(Record().Coin, coinsBeforeCard) << "the card's Double is free";
  for (const auto& [skill, count] : charges) EXPECT_EQ(Charges(skill), count) << "and gives nothing more";
  EXPECT_EQ(Record().NUXIndex, 2);
  EXPECT_TRUE(SwipesAreFree());
  const int movesAfterTutorials = MovesLeft();
  Swipe(player.Choose(LookAtBoard()));
  EXPECT_LT(MovesLeft(), movesAfterTutorials) << "every swipe is free again";

  // Its level, won, leads to the next level's popup.
  SwipeUntilTheEnd([&] { return player.Choose(LookAtBoard()); });
  ASSERT_TRUE(IsWon());
  Press("Win/TapToContinue/Holder/Next");
  ASSERT_EQ(Popup(), ViewType::PopupLevelInfo);
  EXPECT_EQ(Record().CurrentLevel, 3);
  Press("PopupLevelInfo/Body/Play");
  EXPECT_TRUE(SwipesAreFree()) << "the tutorials leave no lock on the next level";
  ASSERT_EQ(GameState(), Core::GameState::Playing);
  ASSERT_EQ(Popup(), ViewType::None);

  // A paid skill: the free Shuffles go first, then one is bought.
  for (int free = Charges(Skill::Shuffle); free > 0; --free) {
    Press("HUDPlay/Controls/Skills/Shuffle");
    Press("/Confirm/OK");
  }
  const std::int64_t coinsBeforeShuffle = Record().Coin;
  Press("HUDPlay/Controls/Skills/Shuffle");
  Press("/Confirm/OK");
  EXPECT_LT(Record().Coin, coinsBeforeShuffle) << "a Shuffle without a charge costs coins";

  // Out of moves: the banner leaves the way to more, which a charge gives first and coins after, until
  // the coins run out and the shop opens.
  for (int bought = 0; bought < 40 && Popup() != ViewType::PopupShop; ++bought) {
    SwipeUntilTheEnd([&] { return player.Choose(LookAtBoard()); });
    ASSERT_FALSE(IsWon());
    ASSERT_EQ(MovesLeft(), 0);
    const std::int64_t coins = Record().Coin;
    const bool isFree = Charges(Skill::FiveMove) > 0;
    Press("HUDPlay/Controls/Skills/FiveMove");
    if (Popup() == ViewType::PopupShop) break;
    EXPECT_EQ(MovesLeft(),
              Core::GameDataManager::GetSkillDefinitionById(Core::SkillTableId::FiveMove)->GetValue());
    EXPECT_EQ(Record().Coin < coins, !isFree) << "moves are bought with coins once the charges are used";
  }
  ASSERT_EQ(Popup(), ViewType::PopupShop) << "too few coins for more moves open the shop";
  EXPECT_EQ(MovesLeft(), 0);
  const std::int64_t poorCoins = Record().Coin;
  Press("PopupShop/Body/Offers/FreeOffer/Free");
  EXPECT_GT(Record().Coin, poorCoins) << "the shop's free claim pays";
  if (Popup() == ViewType::PopupShop) Press("PopupShop/Body/Close");
  ASSERT_EQ(Popup(), ViewType::None) << Listed();

  // Quitting the level, through the settings panel and the quit popup.
  Press("HUDPlay/Controls/Corner/Settings");
  Press("HUDPlay/Settings/Body/Sound");
  EXPECT_FALSE(Record().PlayerSetting.IsSoundOn) << "the level's own switch";
  Press("HUDPlay/Settings/Body/Quitlevel");
  ASSERT_EQ(Popup(), ViewType::PopupQuitGame) << Listed();
  Press("PopupQuitGame/Body/Quit");
  ASSERT_EQ(Popup(), ViewType::PopupLoseInfo) << Listed();
  Press("PopupLoseInfo/Body/Close");
  ASSERT_EQ(GameState(), Core::GameState::Home) << Listed();

  // The menu pages, and the switches of the settings page.
  const std::pair<const char*, ViewType> pages[] = {{"Map", ViewType::Map},
                                                    {"Leaderboard", ViewType::Leaderboard},
                                                    {"Team", ViewType::Team},
                                                    {"Settings", ViewType::Setting},
                                                    {"Home", ViewType::Home}};
  for (const auto& [tab, page] : pages) {
    Press(std::string("/") + tab);
    EXPECT_EQ(Page(), page) << tab;
  }
  Press("/Settings");
  Press("/Sound");
  Press("/Music");
  EXPECT_TRUE(Record().PlayerSetting.IsSoundOn);
  EXPECT_FALSE(Record().PlayerSetting.IsMusicOn);
  const Core::UserLocalData kept = Record();

  // A restart finds it all as it was left: no tutorial, the same level, coins and switches.
  Start();
  EXPECT_EQ(GameState(), Core::GameState::Home);
  EXPECT_EQ(Record(), kept);
  EXPECT_EQ(Record().CurrentLevel, 3);
  EXPECT_EQ(Record().NUXIndex, 2);
  Press("Home/Start/Play");
  EXPECT_EQ(Popup(), ViewType::PopupLevelInfo);
}

}  // namespace
}  // namespace playtest
