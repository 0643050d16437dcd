/*
 * Walks the scene tree from the root and carries a placement down it, which canvases, groups and
 * masks change on the way. Visit takes the placement by value, so a node's changes reach its
 * descendants but not its siblings. Drawing and hit testing supply the visitor.
 */
#include "engine/canvas/placement.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/mask.h"
#include "engine/platform/screen.h"
#include "engine/render/bounds.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using Visitor = std::function<bool(const Node&, const Placement&)>;

template <class T>
const T* FindEnabled(const Node& node) {
  const T* component = node.Find<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

void ApplyOwnComponents(const Node& node, Placement& placement) {
  if (const auto* canvas = node.Find<Canvas>()) {
    placement.IsOnCanvas = true;
    placement.CanvasDepth.SortingOrder = canvas->SortingOrder;
    if (const auto camera = canvas->Camera()) {
      placement.CanvasDepth.Nearness = -canvas->PlaneDistance;
      // A canvas with a camera starts afresh: the world transform already holds all the parents,
      // so the product inherited through the main camera is replaced, not extended.
      placement.ToScreen = camera->Projection() * node.WorldTransform();
    }
  }
  if (const auto* group = FindEnabled<Group>(node)) {
    placement.Alpha *= glm::clamp(group->Alpha, 0.f, 1.f);
    // Once a group above has cleared this, no group below can set it again.
    placement.BlocksPointer &= group->BlocksPointer;
  }
  // Has to follow the canvas step, which may have replaced ToScreen. Nested masks leave only what
  // they share.
  if (FindEnabled<Mask>(node))
    placement.Clip = Overlap(placement.Clip, BoundsOf(node.Box(), placement.ToScreen));
}

void Visit(const Node& node, Placement placement, const Visitor& visit) {
  placement.ToScreen = placement.ToScreen * node.LocalTransform();
  // A node without components only hands its transform on.
  if (!node.Components().empty()) {
    if (node.ComponentRoles() & Component::ShapesPlacement) ApplyOwnComponents(node, placement);
    if (!HasArea(placement.Clip) || !visit(node, placement)) return;
  }
  for (const Node* child : node.Children()) {
    if (child->IsActive()) Visit(*child, placement, visit);
  }
}

}  // namespace

void VisitPlacedNodes(const Visitor& visit) {
  const Camera* camera = Camera::FindMain();
  if (!camera) return;
  // Nearness is the negated distance: a canvas at 5 has -5, which is greater than the world's -10
  // and so nearer.
  const Placement world{.ToScreen = camera->Projection(),
                        .Clip = {Vec2{0}, PerRun<Screen>().Size()},
                        .CanvasDepth = {.Nearness = -Canvas::DefaultPlaneDistance}};
  Visit(Scene::Root(), world, visit);
}

}  // namespace engine
