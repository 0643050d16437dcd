// Records and components for content tools. The game itself uses none of them, and includes this nowhere.
#pragma once

#include <string>
#include <vector>

#include "core/pooling/spawn_manager.h"
#include "engine/render/atlas.h"

namespace Core::inline GameTypes {

struct ChapterDefinition {
  std::string Title;
  int Start = 0;
  int End = 0;
};

struct ChapterList {
  std::vector<ChapterDefinition> Chapters;
};

// Shows obstacles and debuffs where there is no spawn manager.
class SpritePreview : public Component {
 public:
  const Sprite* GetObstacleSprite(const std::string& name, int value) const {
    return SpawnManager::GetSpriteBasedOnValue(name, value, _obstacleAtlas, "", Retries);
  }
  const Sprite* GetStatusSprite(const std::string& name, int value) const {
    return SpawnManager::GetSpriteBasedOnValue(name, value, _statusAtlas, "status", Retries);
  }

  // Set by the scene.
  std::vector<std::string> _templates;
  const Atlas* _obstacleAtlas = nullptr;
  const Atlas* _statusAtlas = nullptr;

 private:
  static constexpr int Retries = 10;
};

class RewardData : public Component {};

}  // namespace Core::inline GameTypes
