/*
 * Pins down the JSON form of the stored records: property names and their order, how values are
 * written, and what a reader makes of absent, null, unknown, repeated or malformed ones. Most
 * cases parse a short text into a StoredDocument and read a record from its root, through Read
 * when there must be a value and through ReadOptional when there may be none. Records are largely
 * compared by writing them again and matching the texts.
 */
#include "data/storage/stored_layouts.h"

#include <gmock/gmock.h>

#include "engine/store/keyed_save_file.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Reads a value that must be there; Require unwraps the optional that ReadStored gives.
template <class T>
T Read(std::string_view json) {
  // Named so that the document outlives the read from its root.
  const StoredDocument document(json);
  return Require(ReadStored<T>(document.Root()), "a stored value");
}

// As Read, but hands on the empty optional, for texts that may stand for no record.
template <class T>
std::optional<T> ReadOptional(std::string_view json) {
  const StoredDocument document(json);
  return ReadStored<T>(document.Root());
}

// Gives a value to each of the twelve properties, optional ones included, so that a round trip
// passes through all of them.
LevelDefinition FullLevel() {
  LevelDefinition level;
  level.LevelName = "Cove 7";
  level.MapBgName = "map-cove";
  level.BoardDefinition =
      BoardDefinition{.BoardSize = 2, .CellSize = 118, .CellOddName = "odd", .CellEvenName = "even"};
  level.MergeItemsName = {"pebble-2", "pebble-4"};
  // A two by two grid. Two cells name a root cell, one has none, and the last is a default cell.
  level.CellDefinitions = {
      {{CellType::Invisible, 7, 0, 0, std::nullopt}, {CellType::Empty, 1, 2, 3, Cell{1, 0}}},
      {{CellType::Empty, 0, 0, 4, Cell{0, 1}}, {}}};
  level.Goals = {{GoalType::BoardObject, 4, 3}, {GoalType::Enviroment, 2, 8}};
  level.LimitMoves = 24;
  level.StarRewardDefinition = StarRewardDefinition{8, 6};
  level.Cost = 150;
  level.CoinReward = 300;
  level.ExtraCoinReward = 1500;
  level.LevelControlData = LevelControlData{33.5f, 70, 20, 10, {1, 2}};
  return level;
}

// Files in the wild are read by these names, in this order.
TEST(StoredLayouts, NameEveryPropertyInItsOrder) {
  EXPECT_THAT(LevelDefinitionSerializer::MemberNames(),
              ElementsAre("LevelName", "MapBgName", "BoardDefinition", "MergeItemsName", "CellDefinitions",
                          "Goals", "LimitMoves", "StarRewardDefinition", "Cost", "CoinReward",
                          "ExtraCoinReward", "LevelControlData"));
  EXPECT_THAT(RecordSerializer<LevelControlData>::MemberNames(),
              ElementsAre("DiffPercent", "TwoPercent", "ThreePercent", "FourPercent", "RandomObjectIds"));
  EXPECT_THAT(BoardDefinitionSerializer::MemberNames(),
              ElementsAre("BoardSize", "CellSize", "CellOddName", "CellEvenName"));
  EXPECT_THAT(CellDefinitionSerializer::MemberNames(),
              ElementsAre("CellType", "BoardObjectId", "DebuffId", "EnviromentId", "Root"));
  EXPECT_THAT(CellSerializer::MemberNames(), ElementsAre("Row", "Col"));
  EXPECT_THAT(GoalDefinitionSerializer::MemberNames(), ElementsAre("Type", "Id", "Amount"));
  EXPECT_THAT(StarRewardDefinitionSerializer::MemberNames(), ElementsAre("SucceedMoveNeed", "MoveLeftNeed"));
  EXPECT_THAT(CellSizeSerializer::MemberNames(), ElementsAre("Width", "Height"));
  EXPECT_THAT(
      BoardObjectDefinitionSerializer::MemberNames(),
      ElementsAre("Id", "Value", "Size", "Name", "PrefabName", "SelfDestroyFx", "SpriteName", "Abilities"));
  EXPECT_THAT(DebuffDefinitionSerializer::MemberNames(),
              ElementsAre("Id", "Ability", "Attributes", "LifeValue", "CountDownValue"));
  EXPECT_THAT(MainConfigsSerializer::MemberNames(),
              ElementsAre("MainConfig", "ConfigFiles", "AssetCacheVersion"));
  // Configname must keep its small n. Names are matched by exact letter case, so a tidier spelling
  // would leave the stored values unread.
  EXPECT_THAT(ConfigItemSerializer::MemberNames(), ElementsAre("Configname", "Version", "Data", "LocalPath"));
  EXPECT_THAT(UserLocalDataSerializer::MemberNames(),
              ElementsAre("TessikIP", "NUXIndex", "CurrentLevel", "LevelIndex", "LevelPlayCount", "Coin",
                          "PreviousCoin", "Star", "PlayerSetting"));
  EXPECT_THAT(RecordSerializer<PlayerSetting>::MemberNames(), ElementsAre("IsSoundOn", "IsMusicOn"));
}

TEST(StoredLayouts, WriteEnumerationsAsIntegersAndAbsentValuesAsNull) {
  const BoardObjectDefinition crate(9, 3, {2, 1}, "crate", "CellObject", "", "crate",
                                    {CellAbility::Block, CellAbility::Breakable});
  // Abilities are a list with one number for each, in the order given: Block is 4 and Breakable is
  // 32.
  EXPECT_EQ(ToStoredText(crate),
            R"({"Id":9,"Value":3,"Size":{"Width":2,"Height":1},"Name":"crate","PrefabName":"CellObject",)"
            R"("SelfDestroyFx":"","SpriteName":"crate","Abilities":[4,32]})");
  // Attributes, unlike the abilities above, are flags joined into a single number, here 12 for the
  // two together.
  EXPECT_EQ(ToStoredText(DebuffDefinition(2, CellAbility::Chain, 3,
                                          DebuffAtts::IsLockMove | DebuffAtts::IsDestroyNearBy, 0)),
            R"({"Id":2,"Ability":128,"Attributes":12,"LifeValue":3,"CountDownValue":0})");
  // A cell without a root still writes the property, as null, rather than leaving it out.
  EXPECT_EQ(ToStoredText(CellDefinition{}),
            R"({"CellType":0,"BoardObjectId":0,"DebuffId":0,"EnviromentId":0,"Root":null})");
}

// Writing a record and reading it back gives the same record, field by field.
TEST(StoredLayouts, ReadBackEveryRecordAsWritten) {
  const LevelDefinition level = FullLevel();
  const std::string text = ToStoredText(level);
  const LevelDefinition read = Read<LevelDefinition>(text);
  // Equal texts alone would miss a property that is lost in writing, as it would be absent from
  // both. The checks below therefore look at some of the values themselves.
  EXPECT_EQ(ToStoredText(read), text);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(read.CellDefinitions[0][1].Root, (Cell{1, 0}));
  EXPECT_EQ(read.CellDefinitions[0][0].CellType, CellType::Invisible);
  EXPECT_EQ(read.Goals[1].Type, GoalType::Enviroment);
  EXPECT_EQ(read.LevelControlData->DiffPercent, 33.5f);

  // A default record goes first, so that empty texts, an empty list and default numbers make the
  // round trip as well as filled ones.
  const std::vector<BoardObjectDefinition> kinds{
      {},
      {1, 2, CellSize::One, "2", "MergeObject", "", "pebble-2", {CellAbility::Merge, CellAbility::Movable}}};
  EXPECT_EQ(ToStoredText(Read<std::vector<BoardObjectDefinition>>(ToStoredText(kinds))), ToStoredText(kinds));

  const std::vector<DebuffDefinition> debuffs{{}, {1, CellAbility::Water, 2, DebuffAtts::IsLockLvlUp, 4}};
  EXPECT_EQ(ToStoredText(Read<std::vector<DebuffDefinition>>(ToStoredText(debuffs))), ToStoredText(debuffs));

  const MainConfigs manifest{
      {"MainConfigs", 3, "https://data.example/MainConfigs.bytes", "MainConfigs.bytes"},
      {{"Level", 2, "https://data.example/Levels/Level.bytes", "Levels/Level.bytes"}},
      7};
  EXPECT_EQ(ToStoredText(Read<MainConfigs>(ToStoredText(manifest))), ToStoredText(manifest));

  // Beyond 32 bits, and below zero.
  const UserLocalData record{.TessikIP = "10.0.0.2",
                             .NUXIndex = 2,
                             .CurrentLevel = 57,
                             .LevelIndex = 61,
                             .LevelPlayCount = 4,
                             .Coin = 3'000'000'000,
                             .PreviousCoin = -5,
                             .Star = 9,
                             .PlayerSetting = {false, true}};
  EXPECT_EQ(Read<UserLocalData>(ToStoredText(record)), record);
}

// What a reader finds in a property that is not stored: what the record's constructor gives.
TEST(StoredLayouts, LeaveAbsentPropertiesAtTheirDefaults) {
  // Type 2 is Enviroment. The other two properties come from the constructor, not from zero.
  const GoalDefinition goal = Read<GoalDefinition>(R"({"Type":2})");
  EXPECT_EQ(goal.Type, GoalType::Enviroment);
  EXPECT_EQ(goal.Id, -1);
  EXPECT_EQ(goal.Amount, 9999);

  // One stored percentage changes that one alone; the others and the list keep their usual values.
  const LevelControlData refill = Read<LevelControlData>(R"({"TwoPercent":60})");
  EXPECT_EQ(refill.DiffPercent, 50);
  EXPECT_EQ(refill.TwoPercent, 60);
  EXPECT_THAT(refill.RandomObjectIds, ElementsAre(1, 2, 3));
  // A refill stored without any property is the usual one, not a level without a refill.
  const std::optional<LevelControlData> usual =
      Read<LevelDefinition>(R"({"LevelName":"1","LevelControlData":{}})").LevelControlData;
  ASSERT_TRUE(usual);
  EXPECT_EQ(ToStoredText(*usual), ToStoredText(LevelControlData{50, 80, 15, 5, {1, 2, 3}}));

  // Within a stored size an absent Height is 0, but a record that lacks the whole Size gets
  // CellSize::One, as the next line shows.
  EXPECT_EQ(Read<CellSize>(R"({"Width":2})"), (CellSize{2, 0}));
  EXPECT_EQ(Read<BoardObjectDefinition>(R"({"Id":3})").Size, CellSize::One);
  EXPECT_EQ(Read<BoardObjectDefinition>(R"({"Id":3})").GetAbilitiesInBit(), CellAbility::None);

  const DebuffDefinition debuff = Read<DebuffDefinition>(R"({"Id":1})");
  EXPECT_EQ(debuff.Ability, CellAbility::None);
  EXPECT_EQ(debuff.Attributes, DebuffAtts::None);

  const MainConfigs manifest = Read<MainConfigs>(R"({"AssetCacheVersion":1})");
  EXPECT_TRUE(manifest.ConfigFiles.empty());
  EXPECT_EQ(manifest.MainConfig.Version, 0);

  // Defaults apply inside a nested record too: the sound stays on when only the music is stored as
  // off.
  const UserLocalData record = Read<UserLocalData>(R"({"PlayerSetting":{"IsMusicOn":false}})");
  EXPECT_EQ(record.Coin, 20000);
  EXPECT_EQ(record.LevelIndex, -100);
  EXPECT_EQ(record.CurrentLevel, 1);
  EXPECT_EQ(record.TessikIP, "localhost");
  EXPECT_EQ(record.PlayerSetting, (PlayerSetting{true, false}));
  EXPECT_EQ(Read<UserLocalData>(R"({"Star":1})").PlayerSetting, (PlayerSetting{true, true}));

  // A null list or optional record reads the same as an absent one.
  const LevelDefinition bare =
      Read<LevelDefinition>(R"({"LevelName":"7","Goals":null,"BoardDefinition":null})");
  EXPECT_FALSE(bare.BoardDefinition);
  EXPECT_FALSE(bare.StarRewardDefinition);
  EXPECT_FALSE(bare.LevelControlData);
  EXPECT_TRUE(bare.Goals.empty());
}

TEST(StoredLayouts, ReadPropertiesByExactNameInAnyOrder) {
  EXPECT_EQ(Read<Cell>(R"({"Col":3,"Row":2})"), (Cell{2, 3}));
  // Letter case counts, and unknown names are passed over with whatever they hold.
  EXPECT_EQ(Read<Cell>(R"({"row":5,"Row":2,"Depth":{"a":[1,{"b":null}]},"Col":1})"), (Cell{2, 1}));
  // The small c makes this an unknown name, so Coin keeps its default of 20000 instead of 5.
  EXPECT_EQ(Read<UserLocalData>(R"({"coin":5,"Star":1})").Coin, 20000);
  // A property stored twice keeps its later value.
  EXPECT_EQ(Read<Cell>(R"({"Row":1,"Col":1,"Row":4})"), (Cell{4, 1}));

  const ConfigItem item =
      Read<ConfigItem>(R"({"LocalPath":"Levels/Level.bytes","Data":"u","Version":4,"Configname":"Level"})");
  EXPECT_EQ(item.Configname, "Level");
  EXPECT_EQ(item.Version, 4);
  EXPECT_EQ(item.LocalPath, "Levels/Level.bytes");

  // A level with an extra "MapBg" and its properties reversed reads as one in order.
  const LevelDefinition level = FullLevel();
  const StoredDocument document(ToStoredText(level));
  // Starting with the unknown property lets each one added below begin with a comma.
  std::string reversed = R"({"MapBg":{"sprite":1})";
  // The index is unsigned, so it is compared before it is lowered: the loop handles property 0
  // last and then stops, without using a wrapped index.
  for (std::size_t i = document.Root().PropertyCount(); i-- > 0;)
    reversed += ",\"" + document.Root().PropertyName(i) + "\":" + document.Root().PropertyValue(i).Text();
  EXPECT_EQ(ToStoredText(Read<LevelDefinition>(reversed + "}")), ToStoredText(level));
}

TEST(StoredLayouts, ReadNullAndEmptyRecordsAsNone) {
  EXPECT_FALSE(ReadOptional<LevelDefinition>("null"));
  // A record without properties counts as none when it is the root.
  EXPECT_FALSE(ReadOptional<LevelDefinition>("{}"));
  EXPECT_FALSE(Read<CellDefinition>(R"({"Root":null})").Root);
  // An empty star reward is no reward, whereas an empty LevelControlData, tested above, is a
  // refill with the usual values.
  EXPECT_FALSE(Read<LevelDefinition>(R"({"LevelName":"1","StarRewardDefinition":{}})").StarRewardDefinition);
  // A text cannot be absent, so null becomes the empty text.
  EXPECT_EQ(Read<LevelDefinition>(R"({"MapBgName":null})").MapBgName, "");
}

// Whatever a file holds, a read either gives a value or throws a StoreError that says why.
TEST(StoredLayouts, RefuseWhatIsNotTheirShape) {
  // Each reason is a part of the message. For a nested property it includes the path, as in
  // "PlayerSetting: IsSoundOn:". The two bracket cases check the depth limit at the root and
  // inside a property, where 70 levels are already too many; the one with 100,000 must end in an
  // error and not exhaust the stack.
  const struct {
    std::string Text;
    const char* Reason;
  } cases[] = {
      {R"({"Coin":"many"})", "Coin: expected a 64-bit integer, found string"},
      {R"({"Star":3000000000})", "Star: expected a 32-bit integer, found 3000000000"},
      {R"({"Star":1.5})", "Star: expected a 32-bit integer, found 1.5"},
      {R"({"Coin":123456789012345678901234567890})", "Coin: expected a 64-bit integer"},
      {R"({"Coin":1e400})", "a number is out of range"},
      {R"({"PlayerSetting":{"IsSoundOn":1}})", "PlayerSetting: IsSoundOn: expected true or false"},
      {R"({"PlayerSetting":[]})", "PlayerSetting: expected a record"},
      {R"({"TessikIP":"a","Coin":)", "not JSON"},
      {R"({"TessikIP":"unterminated)", "not JSON"},
      {"", "not JSON"},
      {"\x89PNG\r\n", "not JSON"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "nested too deeply"},
      {R"({"PlayerSetting":)" + std::string(70, '[') + std::string(70, ']') + "}", "nested too deeply"},
  };
  for (const auto& [text, reason] : cases) {
    try {
      ReadOptional<UserLocalData>(text);
      // Reached only when the read returns. The text is cut to 40 characters because one of the
      // cases is 200,000 long.
      ADD_FAILURE() << "read " << text.substr(0, 40);
    } catch (const StoreError& failure) {
      // Only StoreError is caught, so an exception of another type fails the test.
      EXPECT_THAT(failure.what(), HasSubstr(reason)) << text.substr(0, 40);
    }
  }
  // Brackets inside texts are no nesting.
  EXPECT_EQ(Read<UserLocalData>(R"({"TessikIP":")" + std::string(200, '[') + R"("})").TessikIP,
            std::string(200, '['));
}

TEST(StoredLayouts, RefuseNumbersThatJsonCannotHold) {
  PropertyWriter writer;
  // JSON has no way to write infinity, so the writer throws instead of leaving a file that cannot
  // be read back.
  EXPECT_THROW(TypeSerializer<float>::Write(std::numeric_limits<float>::infinity(), writer), StoreError);
  // 1e300 fits a double but not a float, whose largest value is about 3.4e38, so it has to be
  // refused when the value is narrowed. The 1e400 above is too large even for a double.
  EXPECT_THROW(Read<LevelControlData>(R"({"DiffPercent":1e300})"), StoreError);
}

}  // namespace
}  // namespace Core
