/*
 * Checks how text is laid out, painted and cached, partly from the layout's own numbers and partly
 * from the pixels in a picture. The fixture holds one label in a box centred on (100, 200), and
 * the tests change its style or text and measure the ink again.
 */
#include "engine/canvas/label.h"

#include <set>

#include "engine/canvas/group.h"
#include "engine/render/bounds.h"
#include "engine/render/software_renderer.h"
#include "engine/render/text_cache.h"
#include "engine/scene/per_run.h"
#include "stage.h"

namespace engine {
namespace {

class Labels : public Stage {
 protected:
  // Around the pixels that are clearly not black.
  static Rect Ink() {
    const Bitmap picture = TakePicture();
    // Starts inside out, so the first inked pixel sets all four sides. With no ink at all it stays
    // inside out.
    Rect ink{{Width, Height}, {0, 0}};
    for (int y = 0; y < Height; ++y) {
      for (int x = 0; x < Width; ++x) {
        // True when any channel is at least 128, which leaves out the faint outer pixels of smooth
        // edges. The far corner is one past the pixel, so a single pixel measures 1 by 1.
        if (ColorAt(picture, x, y) & 0x808080)
          ink = {glm::min(ink.Min, Vec2{x, y}), glm::max(ink.Max, Vec2{x + 1, y + 1})};
      }
    }
    return ink;
  }

  Node& _node = AddBox(_canvas, {20, 100}, {160, 200});
  // Has to be declared after the node, which it is added to.
  Label& _label = _node.Add<Label>("HOH", TextStyle{.Size = 40});
};

TEST_F(Labels, CapitalsKeepToTheirAlignment) {
  EXPECT_NEAR(Ink().Center().x, 100, 1);
  EXPECT_NEAR(Ink().Center().y, 200, 1);
  EXPECT_NEAR(Ink().Size().y, 28, 2);
  _label.Style.Alignment = Anchor::TopLeft;
  EXPECT_NEAR(Ink().Min.x, 22, 2);
  EXPECT_NEAR(Ink().Max.y, 295, 2);
}

TEST_F(Labels, TextWrapsAndShrinksToItsBox) {
  const struct {
    std::string Text;
    bool Wraps;
    Vec2 Box;
    int Lines;
    bool Shrinks;
  } cases[] = {
      {"one two three four", true, {220, 200}, 2, false}, {"one two three four", false, {160, 200}, 1, true},
      {"one two three four", true, {160, 60}, 2, true},   {"one\ntwo", false, {160, 200}, 2, false},
      {"Unbreakableword", true, {160, 200}, 1, true},     {"café ×2", false, {0, 0}, 1, false},
  };
  for (const auto& [text, wraps, box, lines, shrinks] : cases) {
    SCOPED_TRACE(text);
    const TextLayout layout = LayOutText(text, {.Size = 40, .OutlineWidth = 2, .Wraps = wraps}, box);
    std::set<float> baselines;
    // Letters of one line share a baseline, so the number of different heights is the number of
    // lines.
    for (const auto& letter : layout.Letters) baselines.insert(letter.Pen.y);
    EXPECT_EQ(std::ssize(baselines), lines);
    EXPECT_EQ(layout.Style.Size < 40, shrinks);
    // A box of size 0 sets no limit: its text keeps its full size and has no width to be checked
    // against.
    if (box.x > 0) {
      EXPECT_TRUE(layout.Bounds.Min.x >= -1 && layout.Bounds.Max.x <= box.x + 1);
    }
  }
  // Seven characters, of which the space gives no letter. Counting bytes would give more, as "é"
  // and "×" take two each.
  EXPECT_EQ(LayOutText("café ×2", {}, {}).Letters.size(), 6u);
  // Bytes that are not valid UTF-8 must come out as a question mark and not stop the layout.
  EXPECT_EQ(LayOutText("\xFF\xBF\xBF\xBF\xBF\xBF\xBF", {}, {}).Letters.at(0).Glyph,
            &PerRun<Font>().GlyphOf('?'));
  EXPECT_LT(PerRun<Font>().Kerning('A', 'V'), -0.01f);
}

TEST_F(Labels, OutlineAndShadowSurroundTheLettersAndFadeWithThem) {
  _label.SetText("I");
  _label.Style = {.Size = 100, .Fill = Color::Hex(0xFF0000), .Outline = Color::Hex(0x0000FF)};
  const Rect bare = Ink();
  _label.Style.OutlineWidth = 6;
  _label.Style.ShadowDrop = 10;
  EXPECT_NEAR(Ink().Min.x, bare.Min.x - 6, 1);
  EXPECT_NEAR(Ink().Max.y, bare.Max.y + 6, 1);
  // The shadow lies 10 below the outlined letter, so the ink reaches 6 + 10 = 16 further down.
  EXPECT_NEAR(Ink().Min.y, bare.Min.y - 16, 1);

  _node.Add<Group>().Alpha = 0.5f;
  // Pure red at half strength. Were fill and outline faded one by one, the blue beneath would show
  // through.
  EXPECT_EQ(ColorAt(100, 200), 0x800000u);
  EXPECT_EQ(ColorAt(static_cast<int>(bare.Min.x) - 3, 200), 0x000080u);
}

TEST_F(Labels, ADenseScreenGetsLettersPaintedForIt) {
  // Soft edge pixels for each fully inked one: letters painted for the screen's pixels keep their edges
  // about one pixel wide, so on twice the pixels the share nearly halves; stretched letters would raise it.
  const auto softShare = [](int density) {
    Bitmap picture(density * Width, density * Height);
    Rasterise(DrawScene({0, 0, picture.Width(), picture.Height()}), picture);
    double soft = 0, full = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const Pixel red = picture.Row(y)[x] >> 16 & 255;
        soft += red > 40 && red < 215;
        full += red >= 215;
      }
    }
    return soft / full;
  };
  const double single = softShare(1), twice = softShare(2);
  // Twice the density gives about twice the edge pixels but four times the inked ones, so the
  // share should fall to about a half; 0.8 leaves room for thin strokes.
  EXPECT_LT(twice, 0.8 * single);
}

TEST_F(Labels, PicturesDoNotPileUpWhileATextPulsesOrCounts) {
  const auto pixelsAfter = [this](int frames, const std::function<void(int)>& change) {
    for (int frame = 0; frame < frames; ++frame) {
      change(frame);
      DrawScene({0, 0, Width, Height});
    }
    return PerRun<TextCache>().PixelCount();
  };
  const std::size_t still = pixelsAfter(1, [](int) {});
  // The scale runs from 0 to 1 in 200 steps. A picture kept for each size would go far beyond
  // three times the still text.
  EXPECT_LT(pixelsAfter(200, [&](int frame) { _node.SetScale(frame / 199.f); }), 3 * still);
  EXPECT_LT(pixelsAfter(200, [&](int frame) { _label.SetText(std::to_string(frame)); }), 8 * still);
}

TEST_F(Labels, ScramblingRevealsFromTheLeft) {
  _label.ScrambleTo("éabcdé", 1).Ease(Easing::Linear);
  // At 0.6 of the way 3.6 of the six letters are due, so three are shown and three are still
  // digits. They count as characters: "é" is two bytes but one letter.
  _app.StepSeconds(0.6);
  EXPECT_THAT(_label.Text(), testing::MatchesRegex("éab[0-9]{3}"));
  _app.StepSeconds(0.5);
  EXPECT_EQ(_label.Text(), "éabcdé");
}

}  // namespace
}  // namespace engine
