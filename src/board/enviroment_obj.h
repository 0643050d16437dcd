// The ground under one cell, which merges on top of it wear away.
#pragma once

#include "board/cell.h"
#include "core/pooling/object_to_pool.h"
#include "data/definitions/enviroment_definition.h"
#include "engine/render/sprite_view.h"

namespace Core {

struct EnviromentData {
  int Id = 0;
  // The merges still needed to clear it.
  int LifeValue = 0;

  bool operator==(const EnviromentData&) const = default;
};

class EnviromentObj : public ObjectToPool {
 public:
  // Set by the scene; otherwise the first sprite below the node.
  Handle<SpriteView> _model;

  // Without a definition the cell is bare.
  void Initialize(const EnviromentDefinition* enviromentDef, Core::Cell cell);

  Core::Cell Cell() const { return _cell; }
  int Id() const { return _enviromentData.Id; }
  int LifeValue() const { return _enviromentData.LifeValue; }
  bool IsEmpty() const { return LifeValue() <= 0; }
  EnviromentData CloneData() const { return _enviromentData; }

  // Wears one life off. True when that cleared it.
  bool TryCollect();
  void RefreshModel();
  void EmptyAndUpdateModelImmediately();

  void ReleaseItem(ObjectToPool& item) override;

 protected:
  void OnCreate() override;

 private:
  EnviromentData _enviromentData;
  Core::Cell _cell;
};

}  // namespace Core
