/*
 * Feeds short sheets to ReadSheet and compares the records, or the text of the CsvError, with what
 * each format promises. Two helpers, Rows and Fault, put the caption lines in front, so the cases
 * list data rows alone. The last tests go through the table classes instead, with files put in the
 * writable, streaming and shipped folders, to check lookups by key and the choice between copies.
 */
#include <filesystem>

#include "data/tables/sheet_formats.h"
#include "data/tables/tables.h"
#include "data_folders.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char Captions[] = "A caption that says what the sheet is for.\nId,Name\n";

// Reads data rows under the captions, with a sprite lookup that finds nothing.
template <class Record>
std::vector<Record> Rows(const std::string& rows) {
  return ReadSheet<Record>(Captions + rows, [](std::string_view) { return nullptr; });
}

// Gives the message of the CsvError, or "read" when the sheet is accepted, so that an unwanted
// success shows up as a text that differs. Exceptions of other types pass through and fail the
// test.
template <class Record>
std::string Fault(const std::string& rows) {
  try {
    Rows<Record>(rows);
    return "read";
  } catch (const CsvError& failure) {
    return failure.what();
  }
}

TEST(Sheets, ReadUtf8WithOrWithoutAByteOrderMarkAndCarriageReturns) {
  // The second start is the UTF-8 byte order mark.
  for (const std::string start : {"", "\xEF\xBB\xBF"}) {
    const std::string sheet =
        start + "Ground tiles\r\nId,Name\r\n1,Étang – vert,2, EnviromentObject ,Ground/pond\r\n";
    const std::vector<EnviromentDefinition> rows = ReadSheet<EnviromentDefinition>(sheet);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].Name, "Étang – vert");
    // Texts keep their blanks.
    EXPECT_EQ(rows[0].PrefabName, " EnviromentObject ");
    // The last cell of the line: a carriage return left in place would show up here.
    EXPECT_EQ(rows[0].Model, "Ground/pond");
  }
  // The two first lines are skipped whatever they hold, and so is a line of zero length.
  EXPECT_THAT(Rows<EnviromentDefinition>("\n 7 ,x, 3 ,y\n\n8,z,1,w\n").size(), 2);
}

TEST(Sheets, ReadThePriceLadders) {
  // The first column is the level and each later one a price, as many as the row has. An empty
  // level reads as -1 and empty price cells add nothing, so "4, 5 ,," gives the single price 5,
  // without its blanks.
  const std::vector<SkillCostRecord> rows = Rows<SkillCostRecord>("3,10,20,40\n,10\n3,\n4, 5 ,,\n");
  EXPECT_EQ(rows[0].Level, 3);
  EXPECT_THAT(rows[0].Cost, ElementsAre(10, 20, 40));
  EXPECT_EQ(rows[1].Level, -1);
  EXPECT_THAT(rows[1].Cost, ElementsAre(10));
  EXPECT_EQ(rows[2].Level, 3);
  EXPECT_THAT(rows[2].Cost, IsEmpty());
  EXPECT_THAT(rows[3].Cost, ElementsAre(5));

  // Without a comma there is no second column, whereas "3," above has an empty one and reads as no
  // prices.
  EXPECT_EQ(Fault<SkillCostRecord>("3\n"), "line 3: column 2 is missing");
  // An empty line is an error in this sheet, while the ground sheet above passes over it.
  EXPECT_EQ(Fault<SkillCostRecord>("3,10\n\n4,10\n"), "line 4: the line is empty");
  EXPECT_EQ(Fault<SkillCostRecord>("3,10,lots\n"), "line 3: column 3 should be an integer, not \"lots\"");
  EXPECT_EQ(Fault<SkillCostRecord>("3,10\n4,-100,20\n"), "line 4: the price -100 is negative");
}

TEST(Sheets, ReadTheOverridesWithTheirOptionalColumns) {
  // Only four columns are needed. In the full row the six empty cells after 8 are columns 8 to 13,
  // the second and third goals, so 10 lands in column 14 and 500 in column 16.
  const std::vector<LevelDefinitionOverride> rows = Rows<LevelDefinitionOverride>(
      "4,100,24,250\n\n5,0,30,100,Enviroment,2,8,,,,,,,10,6,500,50,80,15,5,0,3,0,5,7\n");
  ASSERT_EQ(rows.size(), 2);
  const LevelDefinitionOverride& bare = rows[0];
  EXPECT_EQ(bare.LevelName, "4");
  EXPECT_EQ(bare.CoinReward, 250);
  // An empty or absent goal type reads as BoardObject, with an amount of 0.
  EXPECT_EQ(bare.GoalType_3, GoalType::BoardObject);
  EXPECT_EQ(bare.GoalAmount_1 + bare.SucceedMoveNeed + bare.ExtraCoinReward, 0);
  EXPECT_EQ(bare.FourPercent, 0);
  EXPECT_THAT(bare.RandomObjectIds, IsEmpty());

  const LevelDefinitionOverride& full = rows[1];
  EXPECT_EQ(full.GoalType_1, GoalType::Enviroment);
  EXPECT_EQ(full.GoalAmount_1, 8);
  EXPECT_EQ(full.GoalType_2, GoalType::BoardObject);
  EXPECT_EQ(full.MoveLeftNeed, 6);
  EXPECT_EQ(full.ExtraCoinReward, 500);
  // Cells after the last percentage all belong to the list.
  EXPECT_THAT(full.RandomObjectIds, ElementsAre(0, 3, 0, 5, 7));

  EXPECT_EQ(Fault<LevelDefinitionOverride>("4,100,24\n"), "line 3: column 4 is missing");
  // Cost and moves replace the level's own, so neither may make it absurd.
  EXPECT_EQ(Fault<LevelDefinitionOverride>("4,-100,24,250\n"),
            "line 3: column 2 should be a cost of 0 or more, not \"-100\"");
  EXPECT_EQ(Fault<LevelDefinitionOverride>("4,100,0,250\n"),
            "line 3: column 3 should be at least one move, not \"0\"");
  EXPECT_EQ(Fault<LevelDefinitionOverride>("4,100,24,250,Ground\n"),
            "line 3: column 5 should be a GoalType, not \"Ground\"");
  // The empty cells in columns 5 to 16 are accepted, so the first error is the text in column 17.
  EXPECT_EQ(Fault<LevelDefinitionOverride>("4,100,24,250,,,,,,,,,,,,,fifty\n"),
            "line 3: column 17 should be a number, not \"fifty\"");
}

TEST(Sheets, ReadTheSkills) {
  std::vector<std::string> sprites;
  // The lookup notes each cell it is asked about, which shows below which sprite cells were passed
  // on.
  const std::vector<SkillDefinition> rows = ReadSheet<SkillDefinition>(
      std::string(Captions) +
          "6,AddCoin,Normal,DataAtlas_1/coin, ,0.5,0,0.5, Coins ,Pocket a few,TRUE,false\n" +
          "3,GainOne,GainOne,,DataAtlas_1/gain,20,1,0,Double,Tap,false\n",
      [&](std::string_view cell) {
        sprites.emplace_back(cell);
        return nullptr;
      });
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].Skill, Skill::AddCoin);
  EXPECT_EQ(rows[0].Ratio, 0.5f);
  EXPECT_EQ(rows[0].ValueOnBaseCost, 0.5f);
  EXPECT_EQ(rows[0].SkillName, " Coins ");
  // Letter case does not matter here: the cell holds TRUE.
  EXPECT_TRUE(rows[0].IsNeedGuide);
  EXPECT_FALSE(rows[0].IsStorable);
  EXPECT_EQ(rows[1].CostTemplate, SkillCostTemplate::GainOne);
  // A row may leave out only its last column, which then reads true.
  EXPECT_TRUE(rows[1].IsStorable);
  // An empty sprite cell gives no sprite, and asks nobody; a blank one is asked as it stands.
  EXPECT_THAT(sprites, ElementsAre("DataAtlas_1/coin", " ", "DataAtlas_1/gain"));

  // This row stops after column 10. The missing column 11 is treated as an empty cell, which is
  // neither true nor false.
  EXPECT_EQ(Fault<SkillDefinition>("3,GainOne,GainOne,a/b,a/b,20,1,0,Double,Tap\n"),
            "line 3: column 11 should be true or false, not \"\"");
  EXPECT_EQ(Fault<SkillDefinition>("3,GainOne,GainOne,a/b,a/b,20,,0,Double,Tap,true\n"),
            "line 3: column 7 should be an integer, not \"\"");
  EXPECT_EQ(Fault<SkillDefinition>("3,Jump,GainOne,a/b,a/b,20,1,0,Double,Tap,true\n"),
            "line 3: column 2 should be a Skill, not \"Jump\"");
}

TEST(Sheets, RefuseACommaAfterTheLastColumn) {
  // The last column may be absent and then reads as empty text, but a comma after a filled one
  // opens a sixth cell, which is refused even though it is empty.
  EXPECT_EQ(Rows<EnviromentDefinition>("1,sand1,1,EnviromentObject\n")[0].Model, "");
  EXPECT_EQ(Fault<EnviromentDefinition>("1,sand1,1,EnviromentObject,Ground/sand,\n"),
            "line 3: more than 5 columns");
  EXPECT_EQ(Fault<SkillDefinition>("3,GainOne,GainOne,a/b,a/b,20,1,0,Double,Tap,true,true,\n"),
            "line 3: more than 12 columns");
  EXPECT_EQ(Fault<EnviromentDefinition>("1,sand1,,EnviromentObject\n"),
            "line 3: column 3 should be an integer, not \"\"");
}

class Tables : public DataFolders {};

TEST_F(Tables, LookRowsUpByTheirKey) {
  Put(Streaming("Table/SkillDefinitions.csv"), "\n\n4,FiveMove,FiveMove,,,10,5,0,a,b,false\n");
  // The writable copy wins over the streaming one, which has a single row: hence the count of 2.
  // Both rows share the key 4, and both are kept in the order of the sheet, with the first one
  // answering a single lookup.
  Put(Writable("Table/SkillDefinitions.csv"),
      "\n\n4,FiveMove,FiveMove,,,10,5,0,first,b,false\n4,FiveMove,FiveMove,,,10,5,0,second,b,false\n");
  SkillDefinitionTable skills("Table/SkillDefinitions.csv");
  skills.LoadRecords();
  EXPECT_EQ(skills.Count(), 2);
  EXPECT_EQ(skills.FindRecordByIndex(4)->SkillName, "first");
  EXPECT_EQ(skills.FindRecordsByIndex(4).size(), 2);
  EXPECT_EQ(skills.FindRecordsByIndex(4)[1]->SkillName, "second");
  // With rows loaded, an unknown key gives null; a table without rows throws instead, as the next
  // test shows.
  EXPECT_EQ(skills.FindRecordByIndex(5), nullptr);

  Put(Streaming("Table/LevelDefinitionOverride.csv"), "\n\nCove 4,100,24,250\n");
  LevelDefinitionOverrideTable overrides("Table/LevelDefinitionOverride.csv");
  overrides.LoadRecords();
  EXPECT_NE(overrides.FindRecordByIndex("Cove 4"), nullptr);
  // Text keys match exactly, so neither another letter case nor a trailing blank finds the row.
  EXPECT_EQ(overrides.FindRecordByIndex("cove 4"), nullptr);
  EXPECT_EQ(overrides.FindRecordByIndex("Cove 4 "), nullptr);
}

TEST_F(Tables, HaveNoIndexWithoutRows) {
  Put(Streaming("Table/SkillDefinitions.csv"), "Only\nCaptions\n");
  SkillDefinitionTable skills("Table/SkillDefinitions.csv");
  skills.LoadRecords();
  EXPECT_TRUE(skills.IsNullOrEmpty());
  // The inner try checks the message, then throws again so that EXPECT_THROW still sees the
  // exception and its type.
  EXPECT_THROW(
      try { skills.FindRecordByIndex(1); } catch (const std::logic_error& failure) {
        EXPECT_STREQ(failure.what(), "Index not found 1: Id");
        throw;
      },
      std::logic_error);

  // No folder has this file, which leaves the table in the same state as a file without rows.
  SkillCostTable missing("Table/SkillTemplate_Normal.csv");
  missing.LoadRecords();
  EXPECT_TRUE(missing.IsNullOrEmpty());
  EXPECT_THROW(missing.FindRecordsByIndex(1), std::logic_error);
}

// A copy that will not do is logged and passed over for the next folder's; with none, the table stays empty.
TEST_F(Tables, PassOverACopyThatBreaksItsFormatOrLacksItsRows) {
  const std::string writable = Writable("Table/EnviromentDefinitions.csv");
  Put(writable, "\n\n1,sand1,1,EnviromentObject\n2,kelp1,one,EnviromentObject\n");
  Put(Streaming("Table/EnviromentDefinitions.csv"), "\n\n1,sand1,1,EnviromentObject\n");
  EnviromentDefinitionTable grounds("Table/EnviromentDefinitions.csv");
  grounds.LoadRecords();
  EXPECT_EQ(grounds.Count(), 1);
  // The count alone would not tell the copies apart, since the broken one has one good row too.
  EXPECT_EQ(grounds.LoadedPath(), Streaming("Table/EnviromentDefinitions.csv"));
  EXPECT_THAT(Errors(), ElementsAre("Cannot read " + writable +
                                    ": line 4: column 3 should be an integer, not \"one\""));

  std::filesystem::remove(Streaming("Table/EnviromentDefinitions.csv"));
  Put(Shipped("Table/EnviromentDefinitions.csv"), "Only\nCaptions\n");
  // Loading again replaces the earlier rows: when no copy will do, nothing of the previous load
  // stays behind, neither its rows nor its path.
  grounds.LoadRecords();
  EXPECT_TRUE(grounds.IsNullOrEmpty());
  EXPECT_EQ(grounds.LoadedPath(), "");
  EXPECT_THROW(grounds.FindRecordByIndex(1), std::logic_error);
  EXPECT_THAT(Errors(), testing::Contains("Cannot read " + Shipped("Table/EnviromentDefinitions.csv") +
                                          ": it has no rows"));
}

}  // namespace
}  // namespace Core
