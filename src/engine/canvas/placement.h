// Where and how a node shows, as the canvases, groups and masks above it decide. Drawing and the pointer
// share this, so what looks topmost is what a press hits.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/node.h"

namespace engine {

// Greater is nearer the player. Of two that are equal, the later in the tree is on top.
struct Depth {
  int SortingOrder = 0;
  float Nearness = 0;

  auto operator<=>(const Depth&) const = default;
};

struct Placement {
  Transform ToScreen;
  Rect Clip;
  float Alpha = 1;
  bool BlocksPointer = true;
  bool IsOnCanvas = false;
  Depth CanvasDepth;

  Depth DepthOf(std::optional<int> ownOrder) const {
    return {ownOrder.value_or(CanvasDepth.SortingOrder), CanvasDepth.Nearness};
  }
};

// Visits the active nodes that have components, parents first. Where `visit` answers false, or a mask leaves
// nothing to see, what lies below is passed over. Without a main camera nothing is visited.
void VisitPlacedNodes(const std::function<bool(const Node&, const Placement&)>& visit);

}  // namespace engine
