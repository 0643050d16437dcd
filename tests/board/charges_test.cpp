/*
 * Posts level starts, skill cards and confirmations to a running game and checks the charges that
 * AbilityHandler then holds in CardSkillInventory, a map from skill to count. The fixture first
 * steps the game until its remote values have loaded, since the first level's grant waits for
 * them. The tests read the inventory straight after posting, without stepping a frame.
 */
#include <set>

#include "board/ability_handler.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "services/analytics_manager.h"
#include "started_game.h"
#include "support/web_server.h"

namespace board_test {
namespace {

using namespace Core;
using Inventory = std::map<Skill, int>;

// A server of remote values that sets none, so that the built-in ones are fetched and grant the charges.
struct NoValues {
  NoValues() { Server.Serve("/values", support::Reply{.Body = "{}"}); }

  support::WebServer Server;
};

// NoValues must stay the first base: bases are built in order, so the server exists before
// StartedGame is given its address, and it is destroyed after the game.
class Charges : private NoValues, public StartedGame {
 protected:
  Charges() : StartedGame({.ConfigUrl = Server.Url("/values")}) {
    // Gives up after 600 frames instead of hanging; the first test asserts that the values did
    // load.
    for (int frame = 0; frame < 600 && !AnalyticsManager::RemoteConfigLoaded(); ++frame) Step();
  }

  static AbilityHandler& Abilities() { return GameDirector::Instance().AbilityHandler(); }
  static void StartLevel(int level) {
    Post(UserDataAction::ChangeLevel, {Query::Pair("level", level)});
    Post(UIAction::Play);
  }
  static void AddCard(Skill skill, int amount) {
    Post(BoardAction::AddCardSkill, {Query::Pair("skill", skill), Query::Pair("amount", amount)});
  }
};

TEST_F(Charges, TheFirstLevelStartsWithOneOfEachOfTheFirstFourSkills) {
  ASSERT_TRUE(AnalyticsManager::RemoteConfigLoaded());
  StartLevel(1);
  EXPECT_EQ(Abilities().CardSkillInventory,
            (Inventory{{Skill::Swap, 1}, {Skill::Shuffle, 1}, {Skill::GainOne, 1}, {Skill::FiveMove, 1}}));
  // Gives the inventory something beyond the grant that level 2 has to drop.
  AddCard(Skill::Undo, 2);
  // Another level starts afresh, and only the first one grants anything.
  StartLevel(2);
  EXPECT_EQ(Abilities().CardSkillInventory, Inventory{});
  StartLevel(1);
  EXPECT_EQ(Abilities().CardSkillInventory.at(Skill::Swap), 1);
}

TEST_F(Charges, CardsAddChargesThatNeverFallBelowNothing) {
  StartLevel(2);
  AddCard(Skill::Swap, 1);
  AddCard(Skill::Swap, 1);
  // Their cards take effect at once; they are never stored.
  AddCard(Skill::FiveMove, 1);
  AddCard(Skill::AddCoin, 1);
  EXPECT_EQ(Abilities().CardSkillInventory, (Inventory{{Skill::Swap, 2}}));

  // 2 - 5 stops at 0 and the entry stays. The lookup below therefore still succeeds with a count
  // of 0: true means that an entry exists, not that a charge is left.
  Abilities().UpdateCardSkillInventory(Skill::Swap, -5);
  int count = -1;
  EXPECT_TRUE(Abilities().TryToGetFreeSkill(Skill::Swap, count));
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(Abilities().TryToGetFreeSkill(Skill::Shuffle, count));
  EXPECT_EQ(count, 0);
  // A skill without an entry starts from what it is given, even below nothing.
  Abilities().UpdateCardSkillInventory(Skill::Shuffle, -1);
  // Row 2 is Shuffle, so the lookup by id finds the -1 just stored.
  EXPECT_TRUE(Abilities().TryToGetFreeSkillById(2, count));
  EXPECT_EQ(count, -1);
  EXPECT_FALSE(Abilities().TryToGetFreeSkillById(999, count));
}

TEST_F(Charges, TheCatalogueHoldsTheFirstRowOfEverySkill) {
  std::set<Skill> seen;
  for (const SkillDefinition* row : GameDataManager::GetSkillDefinitions()) {
    const SkillDefinition* def = nullptr;
    ASSERT_TRUE(Abilities().TryGetSkill(row->Skill, def)) << NameOf(row->Skill);
    // The insertion succeeds only for a skill's first row, the one that TryGetSkill must return; a
    // later row of the same skill is still found by its own id.
    if (seen.insert(row->Skill).second) {
      EXPECT_EQ(def, row) << NameOf(row->Skill);
    }
    EXPECT_EQ(Abilities().GetSkillById(row->Id), row);
  }
  EXPECT_EQ(seen.size(), 6u);
  const SkillDefinition* none = nullptr;
  EXPECT_FALSE(Abilities().TryGetSkill(Skill::None, none));
}

TEST_F(Charges, AConfirmationWithoutACastUsesNoCharge) {
  StartLevel(1);
  // No Ability action comes first, so no cast is open and the granted Swap stays at 1.
  Post(BoardAction::OkSkill,
       {Query::Pair("skill", Skill::Swap), Query::Pair("id", 1), Query::Pair("fromCard", true)});
  EXPECT_EQ(Abilities().CardSkillInventory.at(Skill::Swap), 1);
}

}  // namespace
}  // namespace board_test
