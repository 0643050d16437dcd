/*
 * Draws an image by rejecting empty boxes and fills, then choosing between a plain rectangle, a
 * nine-sliced sprite and a simple sprite. The fill cuts the box from the right; a simple sprite
 * loses the same share of its picture, so it is cropped and not squeezed.
 */
#include "engine/canvas/image.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace engine {
namespace {

Vec2 BordersOf(const Sprite& sprite) {
  return {sprite.BorderLeft + sprite.BorderRight, sprite.BorderTop + sprite.BorderBottom};
}

Rect LeftPart(const Rect& rect, float share) {
  return {rect.Min, {rect.Max.x - rect.Size().x * (1 - share), rect.Max.y}};
}

Rect Centered(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& box, float fill) {
  // Borders of 40 in a room of 20 give 0.5. Borders of 0 never exceed the room, so they are not
  // divided by.
  const auto fit = [](float borders, float room) { return borders > room ? room / borders : 1; };
  const Vec2 borders = BordersOf(sprite);
  const Rect filled = LeftPart(box, fill);
  // In a small box the corners shrink evenly and stay round; a bar that is nearly empty is only squeezed.
  const float even = std::min(fit(borders.x, box.Size().x), fit(borders.y, box.Size().y));
  // With borders of 40 in a box 100 wide, a fill of 0.2 leaves 20: the width factor drops to 0.5
  // while the height keeps its own.
  painter.DrawSliced(sprite, filled, {std::min(even, fit(borders.x, filled.Size().x)), even});
}

}  // namespace

Tween Image::FillTo(float fill, float seconds) {
  return Tweens::Number(
      *this, [this] { return Fill; }, [this](float value) { Fill = value; }, fill, seconds);
}

void Image::Draw(Painter& painter) const {
  Rect box = Node().Box();
  const float fill = std::min(Fill, 1.f);
  if (fill <= 0 || box.Size().x <= 0 || box.Size().y <= 0) return;
  if (!Sprite) {
    if (IsSolid) painter.DrawSolid(LeftPart(box, fill));
    return;
  }

  const Vec2 stretch = box.Size() / Sprite->Size;
  Rect part{Vec2{0}, Vec2{1}};
  // A sprite of 100 by 50 in a box of 200 by 200 has a stretch of 2 and 4. Contain takes the 2 and
  // draws 200 by 100.
  if (Fitting == Fit::Contain) box = Centered(box.Center(), Sprite->Size * std::min(stretch.x, stretch.y));
  // With the same stretch of 2 and 4, Cover shows the middle half of the sprite's width and its
  // full height.
  if (Fitting == Fit::Cover) part = Centered(part.Center(), stretch / std::max(stretch.x, stretch.y));

  if (Fitting == Fit::Stretch && BordersOf(*Sprite) != Vec2{0}) {
    DrawSliced(painter, *Sprite, box, fill);
  } else {
    painter.DrawSprite(*Sprite, LeftPart(box, fill), LeftPart(part, fill));
  }
}

}  // namespace engine
