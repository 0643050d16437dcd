#include "scene/screen_preparation.h"

#include "core/events/events.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "engine/render/atlas_page.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/per_run.h"

namespace scene {

using namespace Core;

void ScreenPreparation::OnCreate() {
  auto& events = GameDirector::Events();
  events.AddEventHandler<&ScreenPreparation::HandleGameState>(this);
  events.AddEventHandler<&ScreenPreparation::HandleUIAction>(this);
}

void ScreenPreparation::OnDestroy() {
  auto& events = GameDirector::Events();
  events.RemoveEventHandler<&ScreenPreparation::HandleGameState>(this);
  events.RemoveEventHandler<&ScreenPreparation::HandleUIAction>(this);
}

void ScreenPreparation::HandleGameState(const GameStateEvent& event) {
  // From Loading on, and at Home, a level may begin at any moment.
  if (event.State == GameState::Loading || event.State == GameState::Home) PrepareLevel();
  if (event.State == GameState::Playing && event.PreviousState == GameState::Home)
    _homePages = PerRun<SpriteCache>().LastDrawn();
}

void ScreenPreparation::HandleUIAction(const UIActionEvent& event) {
  const UIAction action = event.UIActionType;
  const GameState state = GameDirector::Instance().GameState();
  // A win and every popup of a level lead Home, or may.
  if (action == UIAction::ShowWinCalculating ||
      (action == UIAction::ShowPopup && state == GameState::Playing))
    PerRun<SpriteCache>().Prepare(_homePages);
  // The level's pages that its HUD drew on its way out, after Home asked for them, are idle pages since; a
  // page or popup of Home would make room for them with its own pictures.
  if ((action == UIAction::ShowView || action == UIAction::ShowPopup) && state == GameState::Home)
    PrepareLevel();
}

void ScreenPreparation::PrepareLevel() const {
  std::vector<const AtlasPage*> pages;
  for (const Atlas* atlas : _levelAtlases)
    for (const auto& page : atlas->Pages()) pages.push_back(page.get());
  if (const auto level = GameDataManager::LevelDefinition(); level && level->MapBg)
    pages.push_back(level->MapBg->Page);
  PerRun<SpriteCache>().Prepare(pages);
}

}  // namespace scene
