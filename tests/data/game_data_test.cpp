/*
 * Loads the game's data from files that each test lays out and asks GameDataManager what came of
 * it. A typical test ships levels, sets the player's level and then calls Init, which needs both
 * in place. A file put in the writable folder is read before the shipped one, and that is how
 * tests bring in changed or damaged content; if such a copy cannot be used, the shipped one serves
 * and an error is logged. The last suite takes away one shipped file per run and expects Init to
 * fail.
 */
#include <sstream>

#include "data/game_data_manager.h"
#include "shipped_content.h"
#include "support/core_log_capture.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The game's own tuning changes with the campaign, so these tests ship a sheet of overrides of their own.
class GameData : public ShippedContent {
 protected:
  // Runs before the test body, so the sheet is in place when Init reads it. The first two lines
  // are caption and header; the one row gives level 4 a cost of 100, 24 moves and a reward of 250.
  // A test that needs other rows puts its own sheet in the writable folder.
  GameData() {
    Put(Streaming(GameConst::LevelDefinitionOverrideTableFieName),
        "Tuning\nLevelName,Cost,LimitMoves,CoinReward\n4,100,24,250\n");
  }

  // The rows of a shipped sheet, below its caption and its header.
  std::vector<std::string> ShippedRows(const std::string& sheet) const {
    std::istringstream lines(Contents(Streaming(sheet)));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    // The minimum keeps the erase within bounds for a sheet of fewer than two lines. Blank lines
    // go only afterwards, since a blank caption or header still counts as one of the two.
    rows.erase(rows.begin(), rows.begin() + std::min<std::size_t>(2, rows.size()));
    std::erase(rows, "");
    return rows;
  }
  // The prices that a shipped price sheet asks on that level.
  std::vector<int> ShippedPrices(const std::string& sheet, int level) const {
    for (const std::string& row : ShippedRows(sheet)) {
      std::istringstream cells(row);
      std::vector<int> prices;
      // std::stoi throws on an empty cell, so the rows read here must hold a number in each cell.
      // A comma at the very end adds no cell: "5," gives just the 5.
      for (std::string cell; std::getline(cells, cell, ',');) prices.push_back(std::stoi(cell));
      // The first cell is the level and the rest is its price ladder, so the row "4,10,20,40"
      // answers 10, 20, 40 for level 4.
      if (!prices.empty() && prices.front() == level) return {prices.begin() + 1, prices.end()};
    }
    return {};
  }
};

TEST_F(GameData, LoadsEverythingAndTheCurrentLevel) {
  ShipLevels(Numbered(1, 5));
  PlayerAt(3);
  ASSERT_TRUE(Init());
  EXPECT_TRUE(GameDirector::GameDataManager().IsLoaded());
  EXPECT_EQ(GameDataManager::LevelDefinition()->LevelName, "3");
  EXPECT_EQ(GameDataManager::BoardObjectDefinitions().size(), Catalogue.Objects.size());
  EXPECT_EQ(GameDataManager::GetSkillDefinitions().size(),
            ShippedRows(GameConst::SkillDefinitionTableFieName).size());

  // Every change of the player's record loads the current level anew.
  const auto before = GameDataManager::LevelDefinition();
  // Coins have nothing to do with the level, yet the pointer changes too. A level must therefore
  // not be recognised by its address across changes of the record.
  Post(UserDataAction::ChangeCoin, {"coin=5"});
  EXPECT_NE(GameDataManager::LevelDefinition(), before);
  EXPECT_EQ(GameDataManager::LevelDefinition()->LevelName, "3");
  Post(UserDataAction::ChangeLevel, {"level=5"});
  EXPECT_EQ(GameDataManager::LevelDefinition()->LevelName, "5");
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(GameData, LooksKindsUpByTheirPlaceInTheList) {
  ShipLevels(Numbered(1, 1));
  PlayerAt(1);
  ASSERT_TRUE(Init());
  const int count = static_cast<int>(GameDataManager::BoardObjectDefinitions().size());
  // An id doubles as a position, so the valid ones run from 0 to count - 1, and an id past either
  // end gives null instead of reading outside the list.
  EXPECT_EQ(GameDataManager::GetBoardObjById(-1), nullptr);
  EXPECT_EQ(GameDataManager::GetBoardObjById(count), nullptr);
  EXPECT_EQ(GameDataManager::GetBoardObjById(count - 1)->Name, Catalogue.Objects.back().Name);
  EXPECT_EQ(GameDataManager::GetEmptyBoardObjectDefinition()->Value, 0);
  const int debuffs = static_cast<int>(GameDataManager::DebuffDefinitions().size());
  EXPECT_EQ(GameDataManager::GetDebuffDefinitionById(debuffs), nullptr);
  EXPECT_EQ(GameDataManager::GetDebuffDefinitionById(debuffs - 1)->Id, debuffs - 1);

  const int grounds = static_cast<int>(Catalogue.Grounds.size());
  EXPECT_EQ(GameDataManager::GetEnviromentDefinitions().size(), grounds);
  EXPECT_EQ(GameDataManager::GetEnviromentDefinitionById(4)->Name, Catalogue.Grounds[4].Name);
  EXPECT_EQ(GameDataManager::GetEnviromentDefinitionById(grounds), nullptr);
  // The goal's type picks the list and its id the place in it. A type that the lookup does not
  // know, such as the 7 below, gives null.
  EXPECT_EQ(GameDataManager::GetCollectableObjByGoal({GoalType::Enviroment, 4, 1}),
            GameDataManager::GetEnviromentDefinitionById(4));
  EXPECT_EQ(GameDataManager::GetCollectableObjByGoal({GoalType::DebuffFx, 2, 1}),
            GameDataManager::GetDebuffDefinitionById(2));
  EXPECT_EQ(GameDataManager::GetCollectableObjByGoal({static_cast<GoalType>(7), 2, 1}), nullptr);
}

// What counts is the doubled value, not the next id: kind 1 is worth 2 and turns into kind 3,
// worth 4, past the rock at id 2. Kind 4 is worth 8, and its double, 16, is the rock, which lacks
// Merge. Kind 3 does not turn into kind 4, which lists Merge | Movable as one combined entry and
// not Merge by itself. Kind 0 does not merge, although twice 0 is its own value.
TEST_F(GameData, FindsWhatAMergeTurnsInto) {
  using enum CellAbility;
  const std::vector<BoardObjectDefinition> kinds{
      {0, 0, CellSize::One, "empty", "", "", "", {Merge}},
      {1, 2, CellSize::One, "2", "", "", "", {Merge, Movable}},
      {2, 16, CellSize::One, "rock", "", "", "", {Block}},
      {3, 4, CellSize::One, "4", "", "", "", {Block, Merge}},
      {4, 8, CellSize::One, "8", "", "", "", {Merge | Movable}},
  };
  Put(Writable(DataFiles::Game().BoardObjects.Path), Encode(GameConst::BoardObjectDefinitionKey, kinds));
  Content().LoadBoardObjectDefinitions();
  const struct {
    int From;
    bool Merges;
    int Into;
  } cases[] = {{0, false, 0}, {1, true, 3}, {3, false, 3}, {4, false, 4}};
  for (const auto& [from, merges, into] : cases) {
    // The odd start value shows that the id is written even when nothing merges: it then comes
    // back as the id that was asked about.
    int id = -5;
    EXPECT_EQ(GameDataManager::TryGetNextMergeObjId(from, id), merges) << from;
    EXPECT_EQ(id, into) << from;
  }
}

// The card draw goes by the weights in the skill table's order, the first row of an id kept.
TEST_F(GameData, GivesTheCardWeightsInTheTablesOrder) {
  ShipLevels({{4, Level(4)}});
  // The ids stand in the order 3, 1, 2, so a result sorted by id would fail. Id 1 comes twice,
  // with 10 and then 99, and the 10 has to win.
  Put(Writable(GameConst::SkillDefinitionTableFieName),
      "Skills\nId,Skill,CostTemplate,Icon,IconBig,Ratio,Value,ValueOnBaseCost,SkillName,CallToAction,"
      "IsNeedGuide\n"
      "3,GainOne,GainOne,,,30,0,0,c,c,false\n1,Swap,Swap,,,10,0,0,a,a,false\n"
      "2,Shuffle,Shuffle,,,20,0,0,b,b,false\n1,Swap,Swap,,,99,0,0,a,a,false\n");
  PlayerAt(4);
  ASSERT_TRUE(Init());
  EXPECT_THAT(GameDataManager::GetComboSkillRatio(),
              ElementsAre(std::pair(3, 30.f), std::pair(1, 10.f), std::pair(2, 20.f)));
}

TEST_F(GameData, AnswersTheSkillsAndTheirPrices) {
  ShipLevels({{4, Level(4)}, {5, Level(5, "cost 25")}});
  // Level 4 has a ladder of three prices, while level 5 has a row without any.
  Put(Writable("Table/SkillTemplate_Swap.csv"), "Prices\nLevel,First\n4,10,20,40\n5,\n");
  // Adds a second row for id 1 to the shipped table. That table has to end with a line break, or
  // the new row would run into its last one.
  Put(Writable(GameConst::SkillDefinitionTableFieName),
      Contents(Streaming(GameConst::SkillDefinitionTableFieName)) + "1,Swap,Swap,,,0.9,0,0,Again,b,false\n");
  PlayerAt(4);
  ASSERT_TRUE(Init());

  std::vector<int> ids;
  for (const SkillDefinition* skill : GameDataManager::GetSkillDefinitionStorable()) ids.push_back(skill->Id);
  // The list of storable skills keeps both rows of id 1, whereas the weights and the lookup by id
  // below answer from the first.
  EXPECT_THAT(ids, ElementsAre(1, 2, 3, 1));
  EXPECT_EQ(GameDataManager::GetComboSkillRatio().front(), std::pair(1, 20.f));
  EXPECT_EQ(GameDataManager::GetSkillDefinitionById(1)->SkillName, "Swap");
  EXPECT_EQ(GameDataManager::GetSkillDefinitionById(99), nullptr);

  const SkillDefinition& swap = *GameDataManager::GetSkillDefinitionById(1);
  std::vector<int> prices;
  // The number already bought is the index into the ladder, and it stops at the last step: 0, 1
  // and 2 give 10, 20 and 40, and both 3 and 9 give 40 again.
  for (const int bought : {0, 1, 2, 3, 9}) prices.push_back(swap.GetCost(bought));
  EXPECT_THAT(prices, ElementsAre(10, 20, 40, 40, 40));
  EXPECT_EQ(GameDataManager::GetSkillCostByTemplate(SkillCostTemplate::Normal),
            ShippedPrices("Table/SkillTemplate_Normal.csv", 4));

  // Half the entry fee, which the override row sets to 100 on level 4.
  const SkillDefinition& coins = *GameDataManager::GetSkillDefinitionById(6);
  EXPECT_EQ(coins.GetValue(), 50);
  const SkillDefinition& moves = *GameDataManager::GetSkillDefinitionById(4);
  // The next line holds only for a skill that takes no share of the entry fee, so the shipped row
  // is checked first.
  ASSERT_EQ(moves.ValueOnBaseCost, 0);
  EXPECT_EQ(moves.GetValue(), moves.Value);

  // An empty ladder makes the skill free, and so does a level without a row.
  Post(UserDataAction::ChangeLevel, {"level=5"});
  // Level 5 costs 25, and half of that is cut down to 12. The reference was taken on level 4, so
  // the value is worked out from the current level at each call.
  EXPECT_EQ(coins.GetValue(), 12);
  EXPECT_THAT(GameDataManager::GetSkillCostByTemplate(SkillCostTemplate::Swap), IsEmpty());
  EXPECT_EQ(swap.GetCost(0), 0);
  Post(UserDataAction::ChangeLevel, {"level=900"});
  // A level without a row gives a ladder with a single 0, not the empty one that level 5 gives.
  // Both make the skill free, but code that reads the list itself must cope with either.
  EXPECT_THAT(GameDataManager::GetSkillCostByTemplate(SkillCostTemplate::Swap), ElementsAre(0));
}

TEST_F(GameData, AppliesTheOverrideRowAtEveryLoad) {
  // The tests' sheet tunes level 4 to a fee of 100, 24 moves and a reward of 250.
  Levels levels = Numbered(1, 12);
  // Cost, reward and extra reward all differ from what the row leads to, so a value that slipped
  // past the override would show.
  levels[4] = Level(4, "cost 60\nreward 80\nextra 900");
  ShipLevels(levels);
  PlayerAt(1);
  ASSERT_TRUE(Init());
  // The second load must give the same values as the first, so the row has to be applied each time
  // and not just once.
  for (int load = 0; load < 2; ++load) {
    const auto level = GameDataManager::LoadLevelDefinition(4);
    EXPECT_EQ(level->Cost, 100);
    EXPECT_EQ(level->LimitMoves, 24);
    EXPECT_EQ(level->CoinReward, 250);
    EXPECT_EQ(level->ExtraCoinReward, 0);
  }
  // Level 5 has no row and keeps the cost and moves it was shipped with.
  EXPECT_EQ(GameDataManager::GetLevelDefinition(5)->Cost, 100);
  EXPECT_EQ(GameDataManager::GetLevelDefinition(5)->LimitMoves, 20);
  // The row took level 4's extra reward away.
  EXPECT_EQ(GameDataManager::GetNexExtraRewardLevelDefinition(), nullptr);
}

// From level 4 the search covers levels 5 to 55, so an extra reward on 55 is found and one on 56
// is not. It also ends at the first missing level: without level 5, the reward on 7 stays out of
// reach.
TEST_F(GameData, SearchesTheNext51LevelsForAnExtraReward) {
  const struct {
    const char* Story;
    std::vector<int> Missing;
    int Extra;
    std::optional<int> Found;
  } cases[] = {
      {"the nearest of 5, 6, 7", {}, 7, 7},
      {"none past a missing level", {5}, 7, std::nullopt},
      {"the 51st after the current", {}, 55, 55},
      {"none beyond the 51st", {}, 56, std::nullopt},
  };
  ShipLevels(Numbered(1, 4));
  PlayerAt(4);
  ASSERT_TRUE(Init());
  for (const auto& [story, missing, extra, found] : cases) {
    // Each case replaces the whole set of levels, so no extra reward is left over from the case
    // before. The player stays on level 4, and the search sees the new levels without another
    // Init.
    Levels levels = Numbered(1, 60);
    for (const int number : missing) levels.erase(number);
    levels[extra] = Level(extra, "extra 700");
    DownloadLevels(levels);
    const auto level = GameDataManager::GetNexExtraRewardLevelDefinition();
    EXPECT_EQ(level ? std::optional(std::stoi(level->LevelName)) : std::nullopt, found) << story;
  }
}

// A copy in the writable folder that cannot be read is passed over for the shipped one.
TEST_F(GameData, UsesTheShippedCopyOfAnUnreadableDownload) {
  ShipLevels(Numbered(1, 3));
  const struct {
    std::string File;
    std::string Bytes;
    const char* Reason;
  } downloads[] = {
      {DataFiles::Game().Levels.Path, R"({"1":{"LevelName":"1","Cost":"free"}})",
       "key \"1\": Cost: expected a 32-bit"},
      {DataFiles::Game().BoardObjects.Path, "{\"BoardObjectDefinitions\":[{\"Id\":1}", "not JSON"},
      {DataFiles::Game().Debuffs.Path, R"({"DebuffDefinitions":[{"Id":3}]})", "kind 3 stands at position 0"},
      {GameConst::SkillDefinitionTableFieName, "\n\n1,Swap,Swap,,,twenty\n", "line 3: column 6"},
      {DataFiles::Game().Enviroments.Path, "\n\n", "it has no rows"},
      {"Table/SkillTemplate_Swap.csv", "\n\n1,10\n\n", "line 4: the line is empty"},
  };
  // All the damaged copies are in place at once, so each file has to fall back on its own.
  for (const auto& [file, bytes, reason] : downloads) Put(Writable(file), bytes);
  PlayerAt(1);
  ASSERT_TRUE(Init());
  EXPECT_EQ(GameDataManager::LevelDefinition()->LimitMoves, 20);
  EXPECT_EQ(GameDataManager::BoardObjectDefinitions().size(), Catalogue.Objects.size());
  EXPECT_EQ(GameDataManager::DebuffDefinitions().size(), Catalogue.Debuffs.size());
  EXPECT_EQ(GameDataManager::GetSkillDefinitions().size(),
            ShippedRows(GameConst::SkillDefinitionTableFieName).size());
  EXPECT_EQ(GameDataManager::GetEnviromentDefinitions().size(), Catalogue.Grounds.size());
  EXPECT_EQ(GameDataManager::GetSkillCostByTemplate(SkillCostTemplate::Swap),
            ShippedPrices("Table/SkillTemplate_Swap.csv", 1));
  // Falling back is not silent: each error names the full path of the copy passed over and what
  // was wrong with it.
  for (const auto& [file, bytes, reason] : downloads)
    EXPECT_THAT(Errors(), testing::Contains(
                              testing::AllOf(HasSubstr("Cannot read " + Writable(file)), HasSubstr(reason))));
}

// A level that no board can be built from counts as missing from its copy of the file.
TEST_F(GameData, PassesOverALevelThatNoBoardCanBeBuiltFrom) {
  // The copy to be broken has 31 moves and the shipped level 2 has 20, so LimitMoves alone tells
  // which of the two was loaded.
  const auto broken = [](std::function<void(LevelDefinition&)> breakIt) {
    LevelDefinition level = Level(2, "moves 31");
    breakIt(level);
    return level;
  };
  // The first ids past the ends of the lists.
  const int noObject = static_cast<int>(Catalogue.Objects.size());
  const int noGround = static_cast<int>(Catalogue.Grounds.size());
  const auto noKind = [](const char* list, int id) {
    return fmt::format("there is no {} kind {}", list, id);
  };
  const struct {
    std::string Fault;
    LevelDefinition Level;
  } cases[] = {
      {"it has no board", broken([](auto& l) { l.BoardDefinition.reset(); })},
      {"the grid is not BoardSize square", broken([](auto& l) { l.CellDefinitions.pop_back(); })},
      {"the grid is not BoardSize square", broken([](auto& l) { l.CellDefinitions[2].push_back({}); })},
      {"the grid is not BoardSize square", broken([](auto& l) { l.BoardDefinition->BoardSize = 5; })},
      {"its BoardSize is absurd", broken([](auto& l) { l.BoardDefinition->BoardSize = 100'000; })},
      {"its BoardSize is absurd", broken([](auto& l) { l.BoardDefinition->BoardSize = 0; })},
      {"its CellSize is absurd", broken([](auto& l) { l.BoardDefinition->CellSize = -1; })},
      {noKind("BoardObject", noObject),
       broken([=](auto& l) { l.CellDefinitions[1][1].BoardObjectId = noObject; })},
      {"there is no DebuffFx kind -1", broken([](auto& l) { l.CellDefinitions[0][3].DebuffId = -1; })},
      {noKind("Enviroment", noGround),
       broken([=](auto& l) { l.CellDefinitions[3][0].EnviromentId = noGround; })},
      {"a root lies outside the grid", broken([](auto& l) {
         // The grid is 4 by 4 with indices from 0 to 3, so 4 is the first one outside.
         l.CellDefinitions[0][0].Root = Cell{0, 4};
       })},
      {"its cost is negative", broken([](auto& l) { l.Cost = -100; })},
      {"it has no moves", broken([](auto& l) { l.LimitMoves = 0; })},
      {"it has no goals", broken([](auto& l) { l.Goals.clear(); })},
      {noKind("BoardObject", noObject + 8), broken([=](auto& l) { l.Goals[0].Id = noObject + 8; })},
      {"it has no merge sprites", broken([](auto& l) { l.MergeItemsName.clear(); })},
      {"it has no refill control", broken([](auto& l) { l.LevelControlData.reset(); })},
      {"there is no BoardObject kind -4", broken([](auto& l) {
         // The 1 is a valid kind, so a single bad id in the list is enough to reject the level.
         l.LevelControlData->RandomObjectIds = {1, -4};
       })},
  };
  ShipLevels({{1, Level(1)}, {2, Level(2)}});
  PlayerAt(1);
  ASSERT_TRUE(Init());
  for (const auto& [fault, level] : cases) {
    DownloadLevels({{2, level}});
    EXPECT_EQ(GameDataManager::LoadLevelDefinition(2)->LimitMoves, 20) << fault;
    // Errors pile up over the loop, so only the last one belongs to this case.
    EXPECT_THAT(Errors().back(), HasSubstr(fault));
  }
  // Level 3 was never shipped, so there is no second copy to fall back on and the answer is null.
  DownloadLevels({{3, cases[0].Level}});
  EXPECT_EQ(GameDataManager::LoadLevelDefinition(3), nullptr);

  // These levels are unusual but still playable, so the downloaded copy with its 31 moves is used.
  // An empty refill list is accepted, though a list with an unknown id is not.
  const LevelDefinition valid[] = {
      broken([](auto& l) { l.LevelControlData->RandomObjectIds.clear(); }),
      broken([](auto& l) { l.MergeItemsName = {"no such sprite"}; }),
      broken([](auto& l) { l.MapBgName = "nowhere"; }),
  };
  for (const LevelDefinition& level : valid) {
    DownloadLevels({{2, level}});
    EXPECT_EQ(GameDataManager::LoadLevelDefinition(2)->LimitMoves, 31);
  }
}

// The level is sound by itself, so the row is at fault.
TEST_F(GameData, PlaysALevelWithoutAnOverrideRowThatBreaksIt) {
  ShipLevels(Numbered(1, 3));
  // The row for level 2 asks for object kind 99, which must stay past the end of the catalogue for
  // this test to hold. The whole row is dropped, so its 30 moves go as well and level 2 keeps 20,
  // while the row for level 3 still applies.
  Put(Writable(GameConst::LevelDefinitionOverrideTableFieName), "\n\n2,0,30,0,BoardObject,99,3\n3,0,30,0\n");
  PlayerAt(1);
  ASSERT_TRUE(Init());
  EXPECT_EQ(GameDataManager::LoadLevelDefinition(2)->LimitMoves, 20);
  EXPECT_EQ(GameDataManager::LoadLevelDefinition(3)->LimitMoves, 30);
  // Exactly one error is expected, and it blames the sheet and its row, not the level file.
  EXPECT_THAT(Errors(),
              ElementsAre("Cannot read " + Writable(GameConst::LevelDefinitionOverrideTableFieName) +
                          ": row \"2\": there is no BoardObject kind 99"));
}

TEST_F(GameData, MovesThePlayerToTheNearestLowerLevelThatExists) {
  Levels levels = Numbered(1, 5);
  // Levels 3 and 8 exist but have no goals, so they count as missing. From 9 the search passes the
  // broken 8 and the absent 7 and 6 and ends at 5; from 3 it ends at 2. Below the first level
  // there is nothing lower, so 0 and -7 go up to 1.
  levels[3].Goals.clear();
  levels[8] = levels[3];
  ShipLevels(levels);
  const struct {
    int From;
    int To;
  } cases[] = {{9, 5}, {4, 4}, {3, 2}, {0, 1}, {-7, 1}};
  for (const auto& [from, to] : cases) {
    PlayerAt(from);
    ASSERT_TRUE(Init());
    EXPECT_EQ(GameDataManager::LevelDefinition()->LevelName, std::to_string(to)) << from;
    // The player's record itself is moved, not just the loaded level, while LevelIndex reads 7
    // wherever the player ends up.
    EXPECT_EQ(GameDirector::Instance().UserManager().UserLocalData()->CurrentLevel, to);
    EXPECT_EQ(GameDirector::Instance().UserManager().UserLocalData()->LevelIndex, 7);
  }
}

// The installation itself is broken: the player is told so, and the game ends with an error.
class GameDataWithout : public ShippedContent, public testing::WithParamInterface<std::string> {};

TEST_P(GameDataWithout, FailsWithAClearMessage) {
  ShipLevels(Numbered(1, 2));
  // The parameter does not say which of the two shipped folders holds the file, so both are tried;
  // removing a file that is not there is no error.
  std::filesystem::remove(Shipped(GetParam()));
  std::filesystem::remove(Streaming(GetParam()));
  PlayerAt(1);
  // The capture has to exist before Init, as the messages checked below are logged while it runs.
  const support::CoreLogCapture diagnostics;
  EXPECT_FALSE(Init());
  EXPECT_EQ(engine::Application::ExitCode(), 1);
  EXPECT_THAT(Errors(), testing::Contains("The game's data is missing or damaged: " + GetParam() + " in " +
                                          _shipped.Path() + ". Please install the game again."));
  // A missing table is also reported to this second log, under its relative name.
  if (GetParam().ends_with(".csv")) {
    EXPECT_THAT(diagnostics.Messages(),
                testing::Contains("File does not exist in any sources: " + GetParam()));
  }
}

// Each file is removed in a run of its own. One price sheet, the one for GainOne, stands for its
// kind.
INSTANTIATE_TEST_SUITE_P(EachFile, GameDataWithout,
                         testing::Values(DataFiles::Game().BoardObjects.Path, DataFiles::Game().Debuffs.Path,
                                         DataFiles::Game().Levels.Path, DataFiles::Game().Enviroments.Path,
                                         GameConst::SkillDefinitionTableFieName,
                                         GameConst::LevelDefinitionOverrideTableFieName,
                                         "Table/SkillTemplate_GainOne.csv"));

}  // namespace
}  // namespace Core
