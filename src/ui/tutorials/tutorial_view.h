// The base of a scripted tutorial: an overlay that starts its own level and steps on as the player acts.
#pragma once

#include <string>

#include "engine/anim/state_machine.h"
#include "engine/canvas/label.h"
#include "ui/view.h"
#include "ui/view_type.h"

namespace Core {

struct BoardActionEvent;
struct GameStateEvent;
struct UIActionEvent;

class TutorialView : public View {
 public:
  // The integer parameter of _anim that chooses the pointer's animation; 0 is none.
  static constexpr const char* _animKey = "index";

  // Set by the scene.
  Handle<Label> _message;
  Handle<StateMachine> _anim;
  int _levelIndex = 0;
  // Its position in the order of the tutorials, from 0.
  int _nuxIndex = 0;
  UITag _uiTag = UITag::NUX_1;

  int LevelIndex() const { return _levelIndex; }
  bool IsPlayed() const { return _isPlayed; }

  void Render() override {}
  // For the scene's controls. It does nothing in the first step.
  void OverlayClicked();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  virtual Routine StartNUX() = 0;
  virtual void NextNUX() = 0;
  virtual void HandleUIActionEvent(const UIActionEvent& event);
  virtual void HandleBoardActionEvent(const BoardActionEvent& event);
  virtual void DisableNUXView();

  // Goes on to the next of `stepCount` steps, shown and with both axes free, or ends the tutorial after the
  // last. Answers whether there is a step to set up.
  bool EnterNextStep(int stepCount);
  void PlayPointer(int index) { _anim->SetInteger(_animKey, index); }
  static void Report(const std::string& eventName);

  int _tutStep = 0;
  bool _isPlayed = false;

 private:
  void HandleGameState(const GameStateEvent& event);
  void TryStartNUX();
  void HideIndicatorNUX();
  void ResetState();
};

}  // namespace Core
