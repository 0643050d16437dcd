/*
 * Draws the scene in two passes: it walks the placed nodes and gathers a layer for each drawable
 * that may show, then sorts the layers and paints them back to front. A picture takes the same
 * path, but its quads go to the software rasteriser.
 */
#include "engine/canvas/draw_scene.h"

#include <algorithm>

#include "engine/canvas/placement.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

// Source is borrowed from the scene, so a layer must not outlive the DrawScene call that gathered
// it.
struct Layer {
  const Drawable* Source;
  engine::Depth Depth;
  Painter::Brush Brush;
};

std::vector<Layer> LayersBackToFront() {
  std::vector<Layer> layers;
  VisitPlacedNodes([&](const Node& node, const Placement& placement) {
    // Alphas multiply on the way down, so nothing under a node with alpha 0 could show again.
    if (placement.Alpha == 0) return false;
    if (!(node.ComponentRoles() & Component::Draws)) return true;
    for (const auto& component : node.Components()) {
      if (!(component->Roles() & Component::Draws) || !component->IsEnabled()) continue;
      const auto* drawable = static_cast<const Drawable*>(component.get());
      // A tint alpha of 0.5 under a group alpha of 0.5 draws at 0.25.
      const Color tint = drawable->Tint.WithAlpha(drawable->Tint.A * placement.Alpha);
      layers.push_back({drawable,
                        placement.DepthOf(drawable->SortingOrder),
                        {placement.ToScreen, placement.Clip, tint, drawable->IsAdditive}});
    }
    return true;
  });
  // The sort must be stable: layers of equal depth keep the order of the walk, so children paint
  // over their parents.
  std::ranges::stable_sort(layers, std::less{}, &Layer::Depth);
  return layers;
}

}  // namespace

DrawList DrawScene(const PixelRect& view) {
  const Camera* camera = Camera::FindMain();
  Painter painter(view, camera ? camera->Background : Color::Hex(0));
  for (const Layer& layer : LayersBackToFront()) {
    painter.SetBrush(layer.Brush);
    Log::Guard("drawing", [&] { layer.Source->Draw(painter); });
  }
  return painter.Finish();
}

Bitmap TakePicture() {
  const Screen& screen = PerRun<Screen>();
  const DrawList quads = DrawScene({0, 0, screen.Width, screen.Height});
  Bitmap picture(screen.Width, screen.Height);
  Rasterise(quads, picture);
  return picture;
}

}  // namespace engine
