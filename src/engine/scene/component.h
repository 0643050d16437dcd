// The base of all behaviour that is attached to a node.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/task.h"

namespace engine {

class Node;

class Component : public Object {
 public:
  // What the scene's placing and drawing look for in every frame. Asking each component of each node what
  // it is, by its type, cost Home about 3 % of its frame in failed casts.
  enum Role : unsigned char { Draws = 1, ShapesPlacement = 2 };

  Component() = default;

  engine::Node& Node() const { return *_node; }
  // The roles that it plays, as a set of `Role`.
  unsigned char Roles() const { return _roles; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Created, enabled and on a node that is active in the scene: the frame hooks run.
  bool IsRunning() const { return _running; }

  // Routines end with the component and when its node is switched off; on such a node none starts.
  void StartRoutine(Routine routine);
  void StopRoutines();

 protected:
  explicit Component(unsigned char roles) : _roles(roles) {}

  // Runs when the component is added, or, inside Scene::Build or a template, once the whole tree is built
  // and wired; parents first, and on inactive nodes too.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Runs once, before the first OnFrame.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  // Runs after all OnFrame hooks, routines and tweens.
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // The application goes to the background (also when it closes) or comes back.
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnDestroy() {}

 private:
  friend class engine::Node;
  friend class Scene;

  void Create();
  void RefreshRunning();

  engine::Node* _node = nullptr;
  unsigned char _roles = 0;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _hadFirstFrame = false;
  bool _hasRoutines = false;
};

}  // namespace engine
