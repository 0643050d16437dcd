/*
 * Builds the buttons and dialogs of the kit in layers. BareButton makes the node and has
 * MakeTactile add a child named "Face", and the richer buttons draw on that child. FaceOf finds it
 * again by name, so renaming it breaks all that decorate a button later.
 */
#include <algorithm>

#include "audio/play_sound.h"
#include "audio/sound_names.h"
#include "scene/kit/kit.h"

namespace scene::kit {

Node& MakeTactile(engine::Button& button) {
  // Only the face shrinks: the hit area must not slip from under a finger at its edge.
  Node& face = button.Node().AddChild("Face").Stretch();
  button.Held.Add([&face](bool isHeld) {
    // A quick tap releases before the shrinking ends. Without this, two tweens would pull the
    // scale in different directions.
    Tweens::KillAllOf(face);
    if (isHeld)
      face.ScaleTo(0.92f, 0.06f);
    else
      face.ScaleTo(1, 0.2f).Ease(Easing::OutBack);
  });
  auto& click = button.Node().Add<Core::PlaySound>();
  click._soundName = Core::SoundName::Click;
  click._buttonSound = true;
  return face;
}

Node& FaceOf(const engine::Button& button) {
  return Require(button.Node().FindNode("Face"), "a button's face");
}

Label& CaptionOf(const engine::Button& button) {
  return Require(FaceOf(button).FindBelow<Label>(), "a button's caption");
}

Part<engine::Button> BareButton(Node& parent, std::string name, Vec2 size) {
  auto& button = parent.AddChild(std::move(name)).SetSize(size).Add<engine::Button>();
  MakeTactile(button);
  return Part(button);
}

Part<engine::Button> Button(Node& parent, std::string caption, Tone tone, Vec2 size) {
  // Copied before the caption is moved into the label. "Quit level" yields a node named
  // "Quitlevel".
  std::string name = caption;
  std::erase(name, ' ');
  const Part button = BareButton(parent, std::move(name), size);
  Node& face = FaceOf(*button);
  Picture(face, UiSprite(std::string("button-") + tone.Name)).Stretch();
  // The button's lip takes its lowest part, so the caption sits a little high.
  Text(face, std::move(caption), Heading(std::min(size.y * 0.43f, 72.f), tone.Edge), size - Vec2{56, 30})
      .At(0, 9);
  return button;
}

Part<engine::Button> IconButton(Node& parent, std::string name, std::string_view glyph, Tone tone,
                                float size) {
  // The hit area never falls below TouchSize, while the pictures keep the requested size. A small
  // button is thus easier to hit than it looks.
  const Part button = BareButton(parent, std::move(name), Vec2{std::max(size, TouchSize)});
  Node& face = FaceOf(*button);
  Icon(face, std::string("round-") + tone.Name, size);
  Icon(face, glyph, size * 0.56f).At(0, size * 0.045f);
  return button;
}

Node& OffMark(const engine::Button& button) {
  // Measured on the button's node, so it follows the hit area: a height of 128 gives a mark of
  // 99.84.
  const float size = button.Node().Size().y;
  return Icon(FaceOf(button), "off-mark", size * 0.78f).At(0, size * 0.04f).Named("Off").Hidden().Node();
}

Node& Dialog(Node& root, std::string title, Vec2 size, Tone tone) {
  // The shade comes first so that the panel is drawn over it, and its hit area catches the pointer
  // across the whole root.
  Shade(root).Node().Add<HitArea>();
  Node& body = Panel(root, "panel", size).Named("Body").Node();
  // The ribbon is 130 narrower than the panel: 450 on one of 580.
  Ribbon(body, std::move(title), size.x - 130, tone).At(Anchor::Top, {0, -14});
  return body;
}

Label& TitleOf(const Node& body) { return Require(body.FindBelow<Label>(), "a dialog's title"); }

Part<engine::Button> CloseButton(Node& body) {
  return IconButton(body, "Close", "close", Primary, 92).At(Anchor::TopRight, {-24, -26});
}

}  // namespace scene::kit
