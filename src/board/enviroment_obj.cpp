/*
 * Keeps the ground's sprite in step with its remaining life: Initialize and TryCollect change the
 * data first, then redraw from it, since RefreshModel looks the sprite up by the current id and
 * life.
 */
#include "board/enviroment_obj.h"

#include "data/game_data_manager.h"

namespace Core {

void EnviromentObj::OnCreate() {
  ObjectToPool::OnCreate();
  if (!_model) _model = Node().FindBelow<SpriteView>();
}

void EnviromentObj::Initialize(const EnviromentDefinition* enviromentDef, Core::Cell cell) {
  _enviromentData =
      enviromentDef ? EnviromentData{enviromentDef->Id, enviromentDef->LifeValue} : EnviromentData{};
  Node().SetActive(true);
  RefreshModel();
  _cell = cell;
}

// Only the step from 1 to 0 counts as clearing, so ground at 3 returns false, false, then true,
// and a call on ground already at 0 returns false.
bool EnviromentObj::TryCollect() {
  const bool clears = _enviromentData.LifeValue == 1;
  --_enviromentData.LifeValue;
  if (clears) {
    EmptyAndUpdateModelImmediately();
  } else {
    RefreshModel();
  }
  return clears;
}

void EnviromentObj::RefreshModel() {
  if (!_model) return;
  const EnviromentDefinition* def = GameDataManager::GetEnviromentDefinitionById(Id());
  _model->Sprite = def ? def->GetSpriteGetSpriteByLifeValue(LifeValue()) : nullptr;
  _model->SetEnabled(true);
}

void EnviromentObj::EmptyAndUpdateModelImmediately() {
  _enviromentData.LifeValue = 0;
  if (_model) _model->Sprite = nullptr;
}

void EnviromentObj::ReleaseItem(ObjectToPool& item) {
  ObjectToPool::ReleaseItem(item);
  if (_model) _model->Sprite = nullptr;
}

}  // namespace Core
