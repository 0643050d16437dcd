// The file names, keys, measures and limits that come from the build rather than from data.
#pragma once

#include <utility>

#include "data/definitions/content_enums.h"
#include "engine/anim/easing.h"

namespace Core::GameConst {

inline constexpr char DebuffDefinitionFileName[] = "DebuffDefinition.bytes";
inline constexpr char DebuffDefinitionKey[] = "DebuffDefinitions";
inline constexpr char BoardObjectDefinitionFileName[] = "BoardObjectDefinition.bytes";
inline constexpr char BoardObjectDefinitionKey[] = "BoardObjectDefinitions";
inline constexpr char MainGameConfigFileName[] = "MainConfigs.bytes";
inline constexpr char MainGameConfigKey[] = "MainConfigs";
inline constexpr char LevelConfigFileName[] = "Level.bytes";
inline constexpr char LocalDataFileName[] = "data.bytes";
inline constexpr char UserLocalDataKey[] = "UserData";
inline constexpr char UserTrackingInfoKey[] = "UserTrackingInfo";
inline constexpr char UserTrackingInfoFile[] = "UserTrackingInfo.bytes";
inline constexpr char SkillDefinitionTableFieName[] = "Table/SkillDefinitions.csv";
inline constexpr char LevelDefinitionOverrideTableFieName[] = "Table/LevelDefinitionOverride.csv";

inline constexpr std::pair<SkillCostTemplate, const char*> CostTemplates[] = {
    {SkillCostTemplate::Normal, "Table/SkillTemplate_Normal.csv"},
    {SkillCostTemplate::FiveMove, "Table/SkillTemplate_FiveMove.csv"},
    {SkillCostTemplate::Swap, "Table/SkillTemplate_Swap.csv"},
    {SkillCostTemplate::Shuffle, "Table/SkillTemplate_Shuffle.csv"},
    {SkillCostTemplate::GainOne, "Table/SkillTemplate_GainOne.csv"},
};

inline constexpr float BaseCellSize = 1.0f;
// World units in one pixel of a board's cell size.
inline constexpr float PixelPerUnit = 0.01f;
inline constexpr float DistanceCell = 1.0f;
// The board's background is this much larger than its cells.
inline constexpr float ResizeBoardIndex = 1.011f;
inline constexpr int CanvasWidth = 800;

// The board's time unit is this, divided by the game speed.
inline constexpr float SpeedFactor = 0.5f;
inline constexpr float ScaleSpeed = 0.1f;
// These four stand in for the scene's values while the director is not valid.
inline constexpr float GameSpeed = 2.0f;
inline constexpr float UISpeed = 0.5f;
inline constexpr Easing MergeEaseType = Easing::Linear;
inline constexpr Easing EaseType = Easing::InOutQuint;

// The highest piece that the HUD's target strip shows at first.
inline constexpr int DefaultMaxTargetIndex = 5;
// Above this level index, a win leads home instead of to the next level's popup.
inline constexpr int PassedLevelToHome = 20;
inline constexpr int BoardObjMergedMount = 6;

}  // namespace Core::GameConst
