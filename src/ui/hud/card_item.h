// One of the three face-down cards that a full combo bar offers.
#pragma once

#include "core/pooling/object_to_pool.h"
#include "data/definitions/skill_definition.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/hud/press_guard.h"

namespace Core {

class CardItem : public UIObjectToPool {
 public:
  // Set by the scene.
  Handle<Image> _rewardIcon;
  Handle<engine::Node> _cardBack;
  Handle<engine::Node> _cardFront;
  Handle<Group> _selectedCardGlow;
  Handle<Button> _cardBtn;
  Handle<Label> _amount;
  // Darkens a card that was not picked.
  Handle<Image> _overlay;

  // Deals the card face down.
  void Init(int skillId, int cardIndex);
  // Turns the card over. The one at `index` is the picked one, and then gives its reward.
  void OpenCard(int skillId, int index);
  // Changes the face of a card that is already turning. It then gives nothing: the reward is the caller's.
  void Replace(int skillId);
  // Stops its turning, and with that a reward still to come.
  void Abandon();

  const SkillDefinition& Definition() const;

 protected:
  void OnFirstFrame() override;

 private:
  void OnTap();
  void ShowFace();
  void StartGlow();
  void AddTempSkill();

  // One half of a flip.
  float _animSpeed = 0;
  Tween _glowTween;
  Tween _flip;
  int _skillId = 0;
  int _cardIndex = 0;
  bool _isRewardDue = false;
  PressGuard _lastClick;
};

}  // namespace Core
