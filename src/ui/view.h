// The base of every screen, HUD and popup: shown and hidden by fading the group on its node.
#pragma once

#include "core/prelude.h"
#include "engine/canvas/group.h"

namespace Core {

class View : public Component {
 public:
  virtual bool IsDestroyOnHide() const { return false; }
  // Redraws the view from GUIManager::State().
  virtual void Render() = 0;
  // Input is switched at once. A fade that is still playing runs out first, and loses its completion step.
  virtual void Show();
  virtual void Hide();
  // Starts the animation towards shown (1) or hidden (0).
  virtual Tween Anim(float value);
  virtual void OnHideComplete();
  virtual void OnShowComplete() {}

  // It takes input: true from the start of a show to the start of a hide.
  bool IsActive() const;
  // Shows or hides at once, without a fade.
  void SetActive(bool isActive);

  Group& CanvasGroup() const;
  void SetCanvasGroup(Handle<Group> group) { _canvasGroup = std::move(group); }

 protected:
  // Every view starts hidden.
  void OnCreate() override { SetActive(false); }

  static float _uiAnimSpeed();

 private:
  void SetTakesInput(bool takesInput);
  void FadeInTurn(bool shown);
  void StartFade(bool shown);

  mutable Handle<Group> _canvasGroup;
  Tween _tween;
};

}  // namespace Core
