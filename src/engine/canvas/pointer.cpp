/*
 * Finds the hit area under a screen pixel by the same walk that drawing uses, and gives the screen
 * position of a node's centre.
 */
#include "engine/canvas/pointer.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/placement.h"
#include "engine/render/bounds.h"

namespace engine {
namespace {

bool Covers(const Node& node, const Transform& toScreen, Vec2 pixel) {
  const Rect box = node.Box();
  // Unapply answers zero for a flattened transform, and zero may well lie in the box, so the area
  // is tested first.
  return HasArea(BoundsOf(box, toScreen)) && box.Contains(toScreen.Unapply(pixel));
}

bool IsWorldSolid() {
  const Camera* camera = Camera::FindMain();
  const auto* raycaster = camera ? camera->Node().Find<WorldRaycaster>() : nullptr;
  return raycaster && raycaster->IsEnabled();
}

}  // namespace

HitArea* HitTest(Vec2 pixel) {
  const bool isWorldSolid = IsWorldSolid();
  HitArea* topmost = nullptr;
  Depth topmostDepth;
  VisitPlacedNodes([&](const Node& node, const Placement& placement) {
    if (!placement.BlocksPointer || !placement.Clip.Contains(pixel)) return false;
    // Answers true, because a canvas may still lie further down the tree.
    if (!placement.IsOnCanvas && !isWorldSolid) return true;
    for (const auto& component : node.Components()) {
      auto* area = dynamic_cast<HitArea*>(component.get());
      if (!area || !area->IsRunning() || !Covers(node, placement.ToScreen, pixel)) continue;
      const Depth depth = placement.DepthOf(area->SortingOrder);
      // Only a smaller depth loses. At equal depth the later area wins, just as the later drawable
      // is painted on top.
      if (topmost && depth < topmostDepth) continue;
      topmost = area;
      topmostDepth = depth;
    }
    return true;
  });
  return topmost;
}

Vec2 ScreenCenterOf(const Node& node) {
  return CameraOf(node).WorldToScreen(node.WorldTransform().Apply(node.Box().Center()));
}

}  // namespace engine
