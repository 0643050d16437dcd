/*
 * Builds the kit's plain widgets by adding a child node, putting a component on it and wrapping
 * that in a Part, whose chained calls size and place it. Larger widgets are put together from the
 * smaller ones. Their Part has two halves: the handle leads to the piece whose value changes, such
 * as a label, while the node is the outermost one, so that a later At moves the whole widget.
 */
#include <algorithm>

#include "scene/kit/kit.h"

namespace scene::kit {

Part<Image> Picture(Node& parent, const Sprite& sprite) {
  return Part(parent.AddChild(sprite.Name).Add<Image>(&sprite)).Sized(sprite.Size);
}

Part<Image> Icon(Node& parent, const Sprite* sprite, float size) {
  return Part(parent.AddChild("Icon").Add<Image>(sprite, Image::Fit::Contain)).Sized(Vec2{size});
}

Part<Image> Icon(Node& parent, std::string_view sprite, float size) {
  return Icon(parent, &UiSprite(sprite), size);
}

Part<Image> Panel(Node& parent, std::string_view sprite, Vec2 size) {
  return Picture(parent, UiSprite(sprite)).Sized(size);
}

Part<Label> Text(Node& parent, std::string text, const TextStyle& style, Vec2 box) {
  return Part(parent.AddChild("Text").Add<Label>(std::move(text), style)).Sized(box);
}

Part<Image> Shade(Node& parent, Color color) {
  Image& shade = parent.AddChild("Shade").Add<Image>();
  shade.IsSolid = true;
  return Part(shade).Tinted(color).Stretch();
}

Part<Group> Layer(Node& parent, std::string name) {
  return Part(parent.AddChild(std::move(name)).Add<Group>()).Stretch();
}

Part<Label> Ribbon(Node& parent, std::string title, float width, Tone tone) {
  Node& ribbon = Panel(parent, std::string("ribbon-") + tone.Name, {width, 128}).Named("Ribbon").Node();
  return {*Text(ribbon, std::move(title), Heading(56, tone.Edge), {width - 140, 84}).At(0, 15), ribbon};
}

Part<Label> CoinPill(Node& parent, float width) {
  Node& pill = Panel(parent, "pill", {width, 64}).Named("Coins").Node();
  Icon(pill, "coin", 80).At(Anchor::Left, {24, 0}).Named("Coin");
  // The number's box is 88 narrower than the pill and sits 24 to the right, which keeps it away
  // from the coin at the left end.
  return {*Text(pill, "0", Heading(36), {width - 88, 52}).At(24, 1), pill};
}

Part<Image> Bar(Node& parent, Vec2 size, Tone tone) {
  Node& track = Panel(parent, "bar-track", size).Named("Bar").Node();
  // A bar 56 high gets min(6, 8) = 6; below a height of 42 the rim thins with the bar, to 4 at 28,
  // so that it does not swallow the fill.
  const float rim = std::min(6.f, size.y / 7);
  const Part fill = Picture(track, UiSprite(std::string("bar-fill-") + tone.Name)).Stretch(Vec2{rim});
  fill->Fill = 0;
  return {*fill, track};
}

}  // namespace scene::kit
