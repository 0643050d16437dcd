// Has the pictures of the screen that may come next read while another one shows, so that the frame that
// first shows it need not read them.
#pragma once

#include <vector>

#include "engine/render/atlas.h"
#include "engine/scene/component.h"

namespace Core {
struct GameStateEvent;
struct UIActionEvent;
}  // namespace Core

namespace scene {

class ScreenPreparation : public engine::Component {
 public:
  // What a level draws besides its map.
  std::vector<const engine::Atlas*> _levelAtlases;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleGameState(const Core::GameStateEvent& event);
  void HandleUIAction(const Core::UIActionEvent& event);
  void PrepareLevel() const;

  // What Home drew when a level began, to be read again before the way back.
  std::vector<const engine::AtlasPage*> _homePages;
};

}  // namespace scene
