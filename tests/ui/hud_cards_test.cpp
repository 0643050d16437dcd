// The combo cards with a skill table in which Undo can be stored, though no button holds it and no coins are
// paid for its charges at a win.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/events/query.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/util/string_util.h"
#include "data/game_data_manager.h"
#include "hud_game.h"
#include "pack/project_content.h"
#include "ui/gui_manager.h"

namespace hud_test {
namespace {

using namespace Core;

constexpr int UndoId = 5, AddCoinId = 6, SwapId = 1;

// The shipped table, with Undo storable.
void StoreUndoTable(const std::string& folder) {
  std::ifstream shipped(pack::ProjectContentFolder() + "/tables/SkillDefinitions.csv");
  std::stringstream table;
  for (std::string line; std::getline(shipped, line);) {
    if (line.starts_with("5,Undo,")) line = line.substr(0, line.rfind(',')) + ",true";
    table << line << '\n';
  }
  std::filesystem::create_directories(folder + "/Table");
  std::ofstream(folder + "/Table/SkillDefinitions.csv") << table.str();
}

class HudCardsTest : public HudGame {
 protected:
  HudCardsTest() : HudGame(playtest::ReturningPlayer(1), StoreUndoTable) {}

  void SetUp() override {
    ASSERT_TRUE(GameDataManager::GetSkillDefinitionById(UndoId)->IsStorable);
    Play("2 2 . . / . . . . / . . . . / . . . .", "goals 1 x 4; moves 10; cost 3100");
  }

  // Deals these three, as a full combo bar and then the combo tutorial would.
  void Deal(int first, int second, int third) {
    Post(UIAction::ComboPointChange, {"point=1"});
    Game().Settle();
    Post(UIAction::SetComboCard,
         {Query::Pair("skillId1", first), Query::Pair("skillId2", second), Query::Pair("skillId3", third)});
    ASSERT_TRUE(CanPress("Cards/Hand/Card3")) << Reachable();
  }
};

TEST_F(HudCardsTest, ACardOfASkillWithoutAButtonIsStoredAndClosesThePanel) {
  Deal(AddCoinId, SwapId, UndoId);
  Press("Cards/Hand/Card3");
  EXPECT_EQ(Charges(Skill::Undo), 1);
  EXPECT_FALSE(GameDirector::Instance().GameController().IsPause());
  EXPECT_FALSE(CanPress("Cards/Hand/Card1"));
  // Only the coin card says how much it gives: half the level's entry cost.
  EXPECT_EQ(Hud()._cardItems[0]->_amount->Text(), "1,550");
  EXPECT_EQ(Hud()._cardItems[1]->_amount->Text(), "");
  EXPECT_EQ(Hud()._cardItems[2]->_amount->Text(), "");
}

TEST_F(HudCardsTest, ChargesThatNoCoinsArePaidForAreWorthNothingAtTheWin) {
  Deal(UndoId, UndoId, UndoId);
  Press("Cards/Hand/Card1");
  ASSERT_EQ(Charges(Skill::Undo), 1);
  const int paid = Charges(Skill::Swap) * 100 + Charges(Skill::Shuffle) * 50 + Charges(Skill::GainOne) * 100;

  Game().Swipe(playtest::SwipeDirection::Left);
  Game().Settle();
  ASSERT_TRUE(GameDirector::Instance().GameController().IsWin());
  const std::vector<Grant> grants = Grants("rewardOnSkillInventory");
  ASSERT_EQ(grants.size(), 1u);
  EXPECT_EQ(grants[0].Coins, paid);
}

TEST_F(HudCardsTest, TheHudKeepsItsNumbersWhileACardTurns) {
  Deal(SwapId, SwapId, SwapId);
  const std::string balance = Hud()._currentCoin->Text();
  Game().Press("HUDPlay/Cards/Hand/Card2");
  Game().Frames(5);
  Post(UserDataAction::ChangeCoin, {"coin=100", "source=skill"});
  EXPECT_EQ(Hud()._currentCoin->Text(), balance);
  Game().Settle();
  EXPECT_NE(Hud()._currentCoin->Text(), balance) << "the closed panel lets the balance through";
  EXPECT_EQ(Hud()._currentCoin->Text(), StringUtil::FormatNumber(GUIManager::State().UserLocalData()->Coin));
}

TEST_F(HudCardsTest, AWinCountEndedWhileACollectedChargeIsShownLetsItsButtonFinish) {
  Deal(SwapId, SwapId, SwapId);
  const int charges = Charges(Skill::Swap);
  Game().Press("HUDPlay/Cards/Hand/Card1");
  // The charge's flight has landed on its button, which lights up while the new charge is shown.
  const SkillBtn& swap = *Hud()._btnSwap;
  for (int frame = 0; frame < 600 && !swap._highlightHolder->IsActiveInScene(); ++frame) Game().Frames(1);
  ASSERT_TRUE(swap._highlightHolder->IsActiveInScene());

  // A count of the win that a tap ends at once.
  Post(UIAction::ShowWinCalculating);
  ASSERT_TRUE(Hud().IsShowWinCalculatingAnim());
  GameDirector::Events().HandleEvent(TouchActionEvent(TouchType::Tap));
  ASSERT_FALSE(Hud().IsShowWinCalculatingAnim());
  Game().Settle();
  EXPECT_FALSE(swap._highlightHolder->IsActiveInScene());
  EXPECT_EQ(swap._amountFreeSkillText->Text(), "Free X" + std::to_string(charges + 1));
}

}  // namespace
}  // namespace hud_test
