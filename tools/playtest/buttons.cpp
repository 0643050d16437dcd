#include "playtest/buttons.h"

#include "engine/canvas/button.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scene.h"
#include "playtest/driver.h"
#include "ui/view.h"

namespace playtest {
namespace {

// The node that would take a press on `hit`: the nearest one upward with a running press handler.
const engine::Node* PressTaker(const engine::HitArea* hit) {
  for (const engine::Node* node = hit ? &hit->Node() : nullptr; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsRunning() && dynamic_cast<const engine::PressHandler*>(component.get())) return node;
    }
  }
  return nullptr;
}

// The path below the nearest view, whose node is a screen, HUD or popup; the whole path outside views.
std::string ShortPath(const engine::Node& button) {
  std::string path = button.Name();
  for (const engine::Node* node = button.Parent(); node && node->Parent(); node = node->Parent()) {
    path = node->Name() + "/" + path;
    if (node->Find<Core::View>()) break;
  }
  return path;
}

bool IsOnScreen(engine::Vec2 pixel) {
  const engine::Screen& screen = engine::PerRun<engine::Screen>();
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x < screen.Width && pixel.y < screen.Height;
}

}  // namespace

std::vector<ButtonSpot> ReachableButtons(int screenHeight) {
  std::vector<ButtonSpot> found;
  for (engine::Button* button : engine::Scene::Root().FindAllBelow<engine::Button>()) {
    if (!button->IsRunning() || !button->CanBePressed()) continue;
    const engine::Vec2 center = engine::ScreenCenterOf(button->Node());
    if (!IsOnScreen(center) || PressTaker(engine::HitTest(center)) != &button->Node()) continue;
    found.push_back({ShortPath(button->Node()), FromTopLeft(center, screenHeight)});
  }
  return found;
}

}  // namespace playtest
