#include "scene/board/board_scene.h"

#include "board/board_controller.h"
#include "board/cell_fx.h"
#include "board/enviroment_obj.h"
#include "board/in_visible_cell_object.h"
#include "board/merge_object.h"
#include "core/effects/collect_item_fx.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "engine/anim/particles.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/templates.h"
#include "input/core_input_handler.h"
#include "scene/board/board_effects.h"
#include "scene/draw_order.h"
#include "scene/hud/hud_layout.h"
#include "scene/hud/hud_parts.h"
#include "scene/kit/motion.h"

namespace scene {
namespace {

using namespace Core;

// Board sprites are one cell across at scale 1; the views are scaled to the level's cell.
const Sprite& ObstacleSprite(std::string_view name) { return Atlas::Load("Obstacles").Get(name); }

SpriteView& AddSprite(Node& parent, std::string name, const Sprite* sprite, int order) {
  return parent.AddChild(std::move(name)).Add<SpriteView>(sprite, order);
}

// --- The views of a cell's contents. Their lengths are in cells.

// The fuse of a pufferfish: moves left, on a plate in the cell's lower right corner.
void AddCountDown(Node& root, BoardObject& view) {
  Node& plate = root.AddChild("CountDown").SetOffset({0.3f, -0.3f});
  plate.Add<SpriteView>(&EffectSprite("countdown-plate"), DrawOrder::PieceOverlay);
  Label& count =
      plate.AddChild("Count").SetSize({0.36f, 0.3f}).Add<Label>("", kit::Heading(0.3f, kit::DeepCoral));
  count.SortingOrder = DrawOrder::PieceOverlay;
  view._bgCountDown = plate;
  view._count = count;
  plate.SetActive(false);
}

template <class View>
View& BuildBoardObject(Node& root, const Sprite* sprite = nullptr) {
  auto& view = root.Add<View>();
  view._model = AddSprite(root, "Model", sprite, DrawOrder::Piece);
  // Pieces are tapped only while a skill waits for a choice, when the game camera lets the pointer through.
  auto& click = root.AddChild("ClickArea").SetSize(Vec2{1}).Add<PointerRelay>();
  click.SortingOrder = DrawOrder::Piece;
  view._clickArea = click;
  AddCountDown(root, view);
  return view;
}

void BuildMergeObject(Node& root) { BuildBoardObject<MergeObject>(root); }

void BuildInvisibleCell(Node& root) { BuildBoardObject<InVisibleCellObject>(root); }

// Rocks and gates never change, so their templates carry their sprite.
Builder FixedObstacle(std::string sprite) {
  return [sprite](Node& root) { BuildBoardObject<MergeObject>(root, &ObstacleSprite(sprite)); };
}

// --- What lies under the contents, and over them.

void BuildCellTile(Node& root) {
  root.Add<CellObject>();
  AddSprite(root, "Tile", nullptr, DrawOrder::Cell);
}

void BuildGround(Node& root) {
  root.Add<EnviromentObj>()._model = AddSprite(root, "Ground", nullptr, DrawOrder::Ground);
}

void BuildDebuffOverlay(Node& root) {
  root.Add<CellFx>()._sp = AddSprite(root, "Overlay", nullptr, DrawOrder::PieceOverlay);
}

// Keeps its node a little over one cell across, on every size of board.
class CellSized : public Component {
 protected:
  void OnLateFrame() override {
    const BoardController& board = GameDirector::Instance().BoardController();
    if (board.BoardSize() > 0) Node().SetScale(board.GetCellAt(0, 0).Scale() * Margin);
  }

 private:
  // The selection squeezes the marker to 0.9, which leaves its corners just outside the piece.
  static constexpr float Margin = 1.15f;
};

// A ring round the chosen piece, which breathes while the skill waits.
void BuildSelectionMarker(Node& root) {
  Node& ring = root.AddChild("Ring");
  ring.Add<CellSized>();
  Node& corners = ring.AddChild("Corners");
  corners.Add<SpriteView>(&EffectSprite("marker"), DrawOrder::Marker);
  corners.Add<kit::Sway>(kit::Swing{.Swell = Vec2{0.05f}, .Period = 1.2f});
}

// The hand of the skill tutorials taps a piece low down, so that its number stays in sight.
void BuildTutorialHand(Node& root) {
  root.Add<ObjectToPool>();
  Node& hand = root.AddChild("Hand").SetOffset({0.12f, -0.28f});
  hand.Add<SpriteView>(&EffectSprite("hand"), DrawOrder::Marker);
  hand.Add<kit::Sway>(kit::Swing{.Shift = {0.04f, 0.12f}, .Period = 0.9f});
}

// A piece, icon or coin on its way to a counter.
void BuildFlight(Node& root) {
  auto& flight = root.Add<CollectItemFx>();
  SpriteView& model = AddSprite(root, "Model", nullptr, DrawOrder::Flight);
  flight._model = model;
  // The win screen lifts its coins over itself; their sparks go with them.
  ParticleEmitter& trail = AddFlightTrail(root, DrawOrder::Flight);
  root.Add<Follow>([&trail, &model] { trail.SortingOrder = model.SortingOrder; });
}

}  // namespace

std::vector<std::string> RegisterBoardTemplates() {
  // Not pooled: the board instantiates it once.
  Templates::Register(SelectionMarkerName, BuildSelectionMarker);

  std::vector<std::string> names;
  const auto add = [&names](const std::string& name, Builder builder) {
    Templates::Register(name, std::move(builder));
    names.push_back(name);
  };
  add("MergeObject", BuildMergeObject);
  add("InVisibleCellObject", BuildInvisibleCell);
  add("Rock", FixedObstacle("rock"));
  add("GateHorizon", FixedObstacle("gate-horizon"));
  add("GateVertical", FixedObstacle("gate-vertical"));
  add("CellObject", BuildCellTile);
  add("EnviromentObject", BuildGround);
  add("CellFx", BuildDebuffOverlay);
  add("HandTutorial", BuildTutorialHand);
  add("CollectFx", BuildFlight);
  add("PufferBlast", BuildPufferBlast);
  return names;
}

void BuildBoard(Node& root, GameDirector& director) {
  Node& board = root.AddChild("Board");
  auto& controller = board.Add<BoardController>();
  director._boardController = controller;
  Node& backdrop = board.AddChild("BoardBg");
  backdrop.Add<SpriteView>(nullptr, DrawOrder::Backdrop);
  controller._boardBg = backdrop;
  controller._selectedFxPref = {SelectionMarkerName};

  // Under everything that can be touched: a swipe counts only when it starts here, on the board or beside it.
  Node& layer = root.AddChild("TouchLayer");
  layer.Add<Canvas>(DrawOrder::TouchLayer, director.GameController().UICamera());
  auto& area = layer.AddChild("Area").Stretch().Add<PointerRelay>();
  auto& input = layer.Add<CoreInputHandler>();
  area.Down.Add([&input] { input.OnLayerPointerDown(); });
  area.Up.Add([&input] { input.OnLayerPointerUp(); });
  area.Clicked.Add([&input] { input.OnLayerPointerClick(); });
}

}  // namespace scene
