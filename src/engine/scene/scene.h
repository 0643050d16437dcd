// The tree of nodes, and the running of their components' hooks.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

// Fills a new node with children and components. It only builds: no hook has run yet.
using Builder = std::function<void(Node& root)>;

class Scene {
 public:
  static Node& Root();
  // Adds a tree under `parent`, and only then creates its components, so that they find each other wired.
  static Node& Build(std::string name, Node& parent, const Builder& builder);
  // Builds a tree that stays outside the scene. Its components are never created.
  static std::unique_ptr<Node> BuildDormant(std::string name, const Builder& builder);
  static int CountNodes();

  // The frame loop's part. An exception in a hook is logged, and the other hooks still run.
  static void RunFrameHooks();
  static void RunLateHooks();
  static void RunPauseHooks(bool paused);
  static void DestroyDoomed();
  static void DestroyAll();

 private:
  friend class Component;
  friend class Node;

  static void CreateWhenBuilt(Component& component);
  static void Enlist(Component& component);
  static void Doom(Node& node);
  static void CreateComponents(Node& node);
  static void DestroyNow(Node& node);
  static void RunDestroyHooks(Node& node);
};

}  // namespace engine
