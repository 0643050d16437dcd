// The bases of components that are reached through one instance, which is found or made on first use.
#pragma once

#include "core/prelude.h"
#include "engine/scene/scene.h"

namespace Core::inline FrameworkHelper {

template <class T>
class SingletonBase : public Component {
 public:
  static T& Instance() {
    if (!Stored()) Stored() = FindActive();
    if (!Stored()) Stored() = Scene::Root().AddChild("").template Add<T>();
    return *Stored();
  }

 protected:
  static Handle<T>& Stored() { return PerRun<Slot>().Instance; }

 private:
  struct Slot {
    Handle<T> Instance;
  };

  static T* FindActive() {
    for (T* candidate : Scene::Root().FindAllBelow<T>())
      if (candidate->Node().IsActiveInScene()) return candidate;
    return nullptr;
  }
};

// The first one stays; a later copy destroys its own node.
template <class T>
class PersistentSingleton : public SingletonBase<T> {
 protected:
  void OnCreate() override {
    if (!this->Stored()) {
      this->Stored() = static_cast<T*>(this);
      _enabled = true;
    } else if (!IsInstance()) {
      this->Node().Destroy();
    }
  }

  bool IsInstance() const { return this->Stored().Get() == this; }

 private:
  // Set when this one became the instance. Nothing reads it; a debugger shows by it which copy won.
  bool _enabled = false;
};

// The one created last is the instance.
template <class T>
class Singleton : public SingletonBase<T> {
 protected:
  void OnCreate() override { this->Stored() = static_cast<T*>(this); }
};

}  // namespace Core::inline FrameworkHelper
