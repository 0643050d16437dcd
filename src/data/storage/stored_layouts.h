// The stored form of every record in the game's keyed files. Files in the wild rely on these names.
#pragma once

#include "data/definitions/board_object_definition.h"
#include "data/definitions/debuff_definition.h"
#include "data/definitions/level_definition.h"
#include "data/definitions/main_configs.h"
#include "data/user/user_local_data.h"
#include "engine/store/serializer.h"

namespace engine {

// A specialisation must be declared before the first use that would instantiate it, so code that
// loads or saves one of these records needs this header included.
template <>
struct StoredLayout<Core::Cell> {
  using R = Core::Cell;
  // Each entry pairs the name in the file with a pointer to the member. Renaming a member changes
  // the pointer alone; the quoted name has to stay, or values already stored under it are no
  // longer found.
  static constexpr std::tuple Properties{
      Property{"Row", &R::Row},
      Property{"Col", &R::Col},
  };
};

template <>
struct StoredLayout<Core::CellDefinition> {
  using R = Core::CellDefinition;
  // "EnviromentId" is spelled this way in the stored files as well. Correcting the text here would
  // cut the link to them.
  static constexpr std::tuple Properties{
      Property{"CellType", &R::CellType}, Property{"BoardObjectId", &R::BoardObjectId},
      Property{"DebuffId", &R::DebuffId}, Property{"EnviromentId", &R::EnviromentId},
      Property{"Root", &R::Root},
  };
};

template <>
struct StoredLayout<Core::BoardDefinition> {
  using R = Core::BoardDefinition;
  // R::CellSize is the board's member of that name, not the record type Core::CellSize, whose own
  // layout stands further down.
  static constexpr std::tuple Properties{
      Property{"BoardSize", &R::BoardSize},
      Property{"CellSize", &R::CellSize},
      Property{"CellOddName", &R::CellOddName},
      Property{"CellEvenName", &R::CellEvenName},
  };
};

// Goals are stored as an array inside their level, so this layout is applied once for each
// element.
template <>
struct StoredLayout<Core::GoalDefinition> {
  using R = Core::GoalDefinition;
  static constexpr std::tuple Properties{
      Property{"Type", &R::Type},
      Property{"Id", &R::Id},
      Property{"Amount", &R::Amount},
  };
};

template <>
struct StoredLayout<Core::StarRewardDefinition> {
  using R = Core::StarRewardDefinition;
  // Both names are part of the level files, since a level holds this record under
  // "StarRewardDefinition".
  static constexpr std::tuple Properties{
      Property{"SucceedMoveNeed", &R::SucceedMoveNeed},
      Property{"MoveLeftNeed", &R::MoveLeftNeed},
  };
};

// Read back from its constructor's values, so "{}" is the usual refill.
template <>
inline constexpr bool IsEmptyRecordAbsent<Core::LevelControlData> = false;

template <>
struct StoredLayout<Core::LevelControlData> {
  using R = Core::LevelControlData;
  // A stored "{}" names none of these and still counts as a record, because of the flag above. A
  // new property here therefore needs a sensible value from the constructor.
  static constexpr std::tuple Properties{
      Property{"DiffPercent", &R::DiffPercent},         Property{"TwoPercent", &R::TwoPercent},
      Property{"ThreePercent", &R::ThreePercent},       Property{"FourPercent", &R::FourPercent},
      Property{"RandomObjectIds", &R::RandomObjectIds},
  };
};

// The root record of the level file, where each key is a level number and holds one whole level.
// The cells, goals and other parts are nested in it through their own layouts.
template <>
struct StoredLayout<Core::LevelDefinition> {
  using R = Core::LevelDefinition;
  // Several members share their name with a record type. R::BoardDefinition and its like are the
  // members here, and the quoted text is again the name in the file, not a type name.
  static constexpr std::tuple Properties{
      Property{"LevelName", &R::LevelName},
      Property{"MapBgName", &R::MapBgName},
      Property{"BoardDefinition", &R::BoardDefinition},
      Property{"MergeItemsName", &R::MergeItemsName},
      Property{"CellDefinitions", &R::CellDefinitions},
      Property{"Goals", &R::Goals},
      Property{"LimitMoves", &R::LimitMoves},
      Property{"StarRewardDefinition", &R::StarRewardDefinition},
      Property{"Cost", &R::Cost},
      Property{"CoinReward", &R::CoinReward},
      Property{"ExtraCoinReward", &R::ExtraCoinReward},
      Property{"LevelControlData", &R::LevelControlData},
  };
};

// Kept apart from the board's layout because the size is a record of its own, nested under the
// board's "CellSize".
template <>
struct StoredLayout<Core::CellSize> {
  using R = Core::CellSize;
  static constexpr std::tuple Properties{
      Property{"Width", &R::Width},
      Property{"Height", &R::Height},
  };
};

// The board object file keeps its whole list under a single key, so these records are read
// together as one vector and not looked up one by one.
template <>
struct StoredLayout<Core::BoardObjectDefinition> {
  using R = Core::BoardObjectDefinition;
  static constexpr std::tuple Properties{
      Property{"Id", &R::Id},
      Property{"Value", &R::Value},
      Property{"Size", &R::Size},
      Property{"Name", &R::Name},
      Property{"PrefabName", &R::PrefabName},
      Property{"SelfDestroyFx", &R::SelfDestroyFx},
      Property{"SpriteName", &R::SpriteName},
      Property{"Abilities", &R::Abilities},
  };
};

// Stored like the board objects: one key of the debuff file holds the vector of all of them.
template <>
struct StoredLayout<Core::DebuffDefinition> {
  using R = Core::DebuffDefinition;
  static constexpr std::tuple Properties{
      Property{"Id", &R::Id},
      Property{"Ability", &R::Ability},
      Property{"Attributes", &R::Attributes},
      Property{"LifeValue", &R::LifeValue},
      Property{"CountDownValue", &R::CountDownValue},
  };
};

template <>
struct StoredLayout<Core::ConfigItem> {
  using R = Core::ConfigItem;
  // "Configname" has a small n in the stored manifest, unlike the other names, and must keep it.
  static constexpr std::tuple Properties{
      Property{"Configname", &R::Configname},
      Property{"Version", &R::Version},
      Property{"Data", &R::Data},
      Property{"LocalPath", &R::LocalPath},
  };
};

// The manifest, a single record under one key of the main config file. Its "ConfigFiles" is an
// array of the ConfigItem records above.
template <>
struct StoredLayout<Core::MainConfigs> {
  using R = Core::MainConfigs;
  static constexpr std::tuple Properties{
      Property{"MainConfig", &R::MainConfig},
      Property{"ConfigFiles", &R::ConfigFiles},
      Property{"AssetCacheVersion", &R::AssetCacheVersion},
  };
};

// Has no file or key of its own: it is saved and loaded as a part of UserLocalData.
template <>
struct StoredLayout<Core::PlayerSetting> {
  using R = Core::PlayerSetting;
  static constexpr std::tuple Properties{
      Property{"IsSoundOn", &R::IsSoundOn},
      Property{"IsMusicOn", &R::IsMusicOn},
  };
};

// The player's own progress, which no download may replace. A mistake in the layouts above can be
// mended by new data files, but a value lost from this record cannot be fetched again.
template <>
struct StoredLayout<Core::UserLocalData> {
  using R = Core::UserLocalData;
  // These names must match what earlier runs have saved. To add a property is to meet records that
  // lack it, so its member needs a usable initial value.
  static constexpr std::tuple Properties{
      Property{"TessikIP", &R::TessikIP},
      Property{"NUXIndex", &R::NUXIndex},
      Property{"CurrentLevel", &R::CurrentLevel},
      Property{"LevelIndex", &R::LevelIndex},
      Property{"LevelPlayCount", &R::LevelPlayCount},
      Property{"Coin", &R::Coin},
      Property{"PreviousCoin", &R::PreviousCoin},
      Property{"Star", &R::Star},
      Property{"PlayerSetting", &R::PlayerSetting},
  };
};

}  // namespace engine

namespace Core {

using LevelDefinitionSerializer = TypeSerializer<LevelDefinition>;
using BoardDefinitionSerializer = TypeSerializer<BoardDefinition>;
using CellDefinitionSerializer = TypeSerializer<CellDefinition>;
using CellSerializer = TypeSerializer<Cell>;
using GoalDefinitionSerializer = TypeSerializer<GoalDefinition>;
using StarRewardDefinitionSerializer = TypeSerializer<StarRewardDefinition>;
using CellSizeSerializer = TypeSerializer<CellSize>;
using BoardObjectDefinitionSerializer = TypeSerializer<BoardObjectDefinition>;
using DebuffDefinitionSerializer = TypeSerializer<DebuffDefinition>;
using MainConfigsSerializer = TypeSerializer<MainConfigs>;
using ConfigItemSerializer = TypeSerializer<ConfigItem>;
using UserLocalDataSerializer = TypeSerializer<UserLocalData>;
// Only the goals of a level and the files of the manifest are stored as arrays of records.
using GoalDefinitionArraySerializer = ArraySerializer<GoalDefinition>;
using ConfigItemArraySerializer = ArraySerializer<ConfigItem>;
using LevelDefinitionArraySerializer = ArraySerializer<LevelDefinition>;
using BoardDefinitionArraySerializer = ArraySerializer<BoardDefinition>;
using CellDefinitionArraySerializer = ArraySerializer<CellDefinition>;
using CellArraySerializer = ArraySerializer<Cell>;
using StarRewardDefinitionArraySerializer = ArraySerializer<StarRewardDefinition>;
using CellSizeArraySerializer = ArraySerializer<CellSize>;
using BoardObjectDefinitionArraySerializer = ArraySerializer<BoardObjectDefinition>;
using DebuffDefinitionArraySerializer = ArraySerializer<DebuffDefinition>;
using MainConfigsArraySerializer = ArraySerializer<MainConfigs>;
using UserLocalDataArraySerializer = ArraySerializer<UserLocalData>;

}  // namespace Core
