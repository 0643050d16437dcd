// The themed widgets from which screens are built. Each adds a node at the centre of `parent`.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "scene/kit/part.h"

namespace scene::kit {

// --- Pictures and texts. A sprite given by name is one of the atlas "Ui".

// At the sprite's own size.
Part<Image> Picture(Node& parent, const Sprite& sprite);
// Fitted into a square, keeping its shape. The sprite may be null until the game sets it.
Part<Image> Icon(Node& parent, const Sprite* sprite, float size);
Part<Image> Icon(Node& parent, std::string_view sprite, float size);
// A nine-sliced sprite: "panel", "panel-inset", "panel-card", "panel-dark", "pill", "pill-light", "rounded".
Part<Image> Panel(Node& parent, std::string_view sprite, Vec2 size);
// With a box, the text shrinks to fit it.
Part<Label> Text(Node& parent, std::string text, const TextStyle& style, Vec2 box = Vec2{0});
// A plain colour over the whole of `parent`.
Part<Image> Shade(Node& parent, Color color = Dusk);
// A node over the whole of `parent` whose children fade together.
Part<Group> Layer(Node& parent, std::string name);

// --- Plates that show a value. The handle is to the value; placing moves the whole plate.

// A title on a banner, in Primary, Secondary or Reward.
Part<Label> Ribbon(Node& parent, std::string title, float width, Tone tone = Primary);
// An amount behind a coin. The coin's node is named "Coin".
Part<Label> CoinPill(Node& parent, float width = 250);
// An empty bar in any tone but Quiet; the handle is to its fill.
Part<Image> Bar(Node& parent, Vec2 size, Tone tone = Reward);

// --- Controls. They give under the finger and click audibly.

// Gives those two habits to a control of one's own. The answer is the child that gives, and takes the looks.
Node& MakeTactile(engine::Button& button);
// That child, of any control of the kit.
Node& FaceOf(const engine::Button& button);
// The text on a Button.
Label& CaptionOf(const engine::Button& button);

// A button with nothing on its face yet.
Part<engine::Button> BareButton(Node& parent, std::string name, Vec2 size);
// Its node is named after the caption, without the spaces.
Part<engine::Button> Button(Node& parent, std::string caption, Tone tone = Primary, Vec2 size = {360, 116});
// A round button with a white glyph: "gear", "sound", "music", "exit", "close", "play", "plus", "arrow".
Part<engine::Button> IconButton(Node& parent, std::string name, std::string_view glyph, Tone tone = Secondary,
                                float size = 100);
// The stroke across a switch that is off. It starts hidden.
Node& OffMark(const engine::Button& button);

// --- Dialogs.

// Darkens `root`, keeps the pointer from what lies under it, and answers the panel, whose node is "Body".
Node& Dialog(Node& root, std::string title, Vec2 size, Tone tone = Secondary);
Label& TitleOf(const Node& body);
// On the panel's top right corner.
Part<engine::Button> CloseButton(Node& body);

}  // namespace scene::kit
