// Creates the tutorials that a new player has yet to finish, and keeps the progress through them.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace Core {

enum class UITag;
struct GameStateEvent;

class TutorialManager : public Component {
 public:
  // Set by the scene.
  // The names of the tutorials' templates, in the order in which they are played.
  std::vector<std::string> _tutorialViewPrefs;

  void InitNUX();

  // The position, from 0, of the next tutorial to play.
  static int NUXIndex();
  static bool HaveNUXToPlay();
  // In these two, `index` counts from 1 over the tutorials created in this run.
  static bool IsNUXPlaying(int index);
  // The tutorial is not playing, and the player is on the level after its own.
  static bool HavePassedNUX(int index);

  static void AddHideTag(UITag tag, engine::Node& gameObj);
  static void AddShowTag(UITag tag, engine::Node& gameObj);
  static void HideAllTags(UITag tag);
  // Shows one more of the tag's elements, in the order in which they registered.
  static void ShowTag(UITag tag);

  // Counts a tutorial as finished. After the last one, everything hidden or locked is given back.
  static void DisableNUX();
  static void PassedNUX(int index);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnGameStateChange(const GameStateEvent& event);
};

}  // namespace Core
