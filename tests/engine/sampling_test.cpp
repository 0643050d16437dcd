// Sampling skips the texels that a picture leaves clear, and must come out exactly as if it read them all.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/pixel_runs.h"
#include "engine/render/software_renderer.h"

namespace engine {
namespace {

constexpr int Side = 160;

// Clear margins of different widths, a clear row across, a clear hole, and lone texels by the edges, in
// colours multiplied by their alpha.
Bitmap Shape(int width, int height, bool touchesEdges) {
  Bitmap shape(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float dx = (x - width * 0.45f) / width, dy = (y - height * 0.55f) / height;
      const float distance = std::hypot(dx, dy);
      // Distances are fractions of the size, measured from a point off the centre, so the margins
      // differ: about 0.45 - 0.42 = 0.03 of the width on the left and 0.13 on the right.
      const bool shows = (distance < 0.42f && distance > 0.12f && y != height / 3) ||
                         (touchesEdges && (x == 0 || y == height - 1)) || (x == width - 2 && y == 1);
      if (!shows) continue;
      // Between 40 and 255, so a texel that shows is never clear and the sum fits its byte.
      const Pixel alpha = 40 + (x * 37 + y * 11) % 216;
      // No channel may exceed alpha in multiplied colours: with an alpha of 100 and x % 5 at 3,
      // red is 300 / 4 = 75.
      const Pixel red = alpha * (x % 5) / 4, green = alpha * (y % 3) / 2, blue = alpha;
      shape.Row(y)[x] = alpha << 24 | red << 16 | green << 8 | blue;
    }
  }
  return shape;
}

Bitmap Ground() {
  Bitmap ground(Side, Side);
  for (int y = 0; y < Side; ++y)
    for (int x = 0; x < Side; ++x)
      ground.Row(y)[x] = 0xFF000000 | (x * 7919u + y * 104729u) * 2654435761u >> 8;
  return ground;
}

Transform Turned(float degrees, float scale, Vec2 origin, bool mirrored = false) {
  // The two columns are where the picture's x and y axes point, each as long as the scale. Without
  // a turn, `mirrored` makes x run to the left, which is why such a case needs its origin near the
  // right side.
  const float turn = degrees * 3.14159265f / 180, cosine = std::cos(turn) * scale,
              sine = std::sin(turn) * scale;
  return {{mirrored ? -cosine : cosine, sine}, {-sine, cosine}, origin};
}

TEST(Sampling, SkippingClearTexelsChangesNoPixel) {
  // Part is in fractions of the picture: 0.2 to 0.9 of 41 texels is 8.2 to 36.9.
  const struct {
    const char* Case;
    Transform ToPixels;
    Rect Part;
    Pixel Tint;
  } cases[] = {
      {"upright and enlarged", Turned(0, 3.3f, {5.3f, 7.6f}), {Vec2{0}, Vec2{1}}, 0xFFFFFFFF},
      {"upright and shrunk", Turned(0, 0.6f, {40.5f, 30.1f}), {Vec2{0}, Vec2{1}}, 0xFFFFFFFF},
      {"upright and wider than the target", Turned(0, 5.1f, {-30.3f, 2.2f}), {Vec2{0}, Vec2{1}}, 0xFFFFFFFF},
      {"upright, mirrored, a part of it",
       Turned(0, 2.1f, {150.2f, 3.7f}, true),
       {{0.2f, 0.1f}, {0.9f, 0.7f}},
       0xFFFFFFFF},
      {"upside down and tinted", Turned(180, 2.4f, {130.4f, 140.2f}), {Vec2{0}, Vec2{1}}, 0x80604020},
      {"turned a little", Turned(17, 2.7f, {30.2f, 2.9f}), {Vec2{0}, Vec2{1}}, 0xFFFFFFFF},
      {"turned beyond a quarter", Turned(103, 1.9f, {140.6f, 20.3f}), {Vec2{0}, Vec2{1}}, 0xC0C0C0C0},
      // Places beyond the edges read the texels at the edges.
      {"turned, reaching beyond its edges",
       Turned(-9, 1.6f, {40.3f, 30.8f}),
       {{-0.6f, -0.5f}, {1.7f, 1.4f}},
       0xFFFFFFFF},
      {"turned, mirrored, adding light",
       Turned(251, 3.1f, {60.1f, 150.8f}, true),
       {Vec2{0}, Vec2{1}},
       0x00FFFFFF},
  };
  for (const bool touchesEdges : {false, true}) {
    // Pictures a single texel wide or high have no neighbour to filter with in that direction.
    for (const Vec2 size : {Vec2{41, 33}, Vec2{1, 23}, Vec2{29, 1}}) {
      Bitmap shape = Shape(static_cast<int>(size.x), static_cast<int>(size.y), touchesEdges);
      // This copy must be made before the spans are recorded. Taken afterwards it would carry them
      // too, and the test would compare the shortcut with itself.
      const auto everyTexel = std::make_shared<const Bitmap>(shape);
      shape.RecordSpans();
      const auto shownOnly = std::make_shared<const Bitmap>(std::move(shape));
      for (const auto& [name, toPixels, part, tint] : cases) {
        const auto drawn = [&](const Texture& texture) {
          // A fresh ground for each drawing, or the second would blend over the first.
          Bitmap target = Ground();
          Rasterise({{{Vec2{0}, size}, toPixels, texture, part, tint, {0, 0, Side, Side}}}, target);
          return target;
        };
        const Bitmap expected = drawn(everyTexel), actual = drawn(shownOnly);
        for (int y = 0; y < Side; ++y) {
          ASSERT_TRUE(std::equal(expected.Row(y), expected.Row(y) + Side, actual.Row(y)))
              << name << ", " << size.x << "x" << size.y << (touchesEdges ? " to the edges" : "") << ", row "
              << y;
        }
        // Two empty drawings would also be equal, so this makes sure that something was drawn. It
        // compares from the first row to the end of the last in one go and so counts on rows lying
        // in memory without gaps.
        if (size.x > 1 && size.y > 1) {
          EXPECT_FALSE(std::equal(expected.Row(0), expected.Row(Side - 1) + Side, Ground().Row(0)))
              << name << ": it drew something";
        }
      }
    }
  }
}

TEST(Sampling, EightPixelsAtATimeComeOutAsFourDo) {
  const PixelRunTable &narrow = NarrowRuns(), &fastest = FastestRuns();
  // With one and the same table on both sides the comparison would prove nothing.
  if (&fastest == &narrow) GTEST_SKIP() << "this processor takes four pixels at a time";
  // A fixed seed repeats the same rounds in each run, so a failing round can be found again.
  std::mt19937 random(7);
  const auto pixels = [&](int count) {
    // The extra pixels at the end give a whole group room to be read or written beyond the last
    // pixel asked for.
    std::vector<Pixel> made(count + MostPixelsAtOnce);
    // Wholly clear and wholly opaque runs among the rest, as sprites have them.
    for (int i = 0; i < count; ++i) {
      // Runs of 11 do not line up with groups of four or eight, so many groups mix two kinds: 0 to
      // 10 is clear, 11 to 21 opaque, 22 to 32 random.
      const int kind = static_cast<int>(i / 11 % 3);
      made[i] = kind == 0 ? 0 : kind == 1 ? random() | 0xFF000000 : random();
    }
    return made;
  };
  constexpr int Width = 37, Height = 23, Count = 61;
  const std::vector<Pixel> texture = pixels(Width * Height), under = pixels(Count);
  for (int round = 0; round < 200; ++round) {
    // `to` may equal `from`, which makes an empty run, and is at most 60, inside the 61 pixels.
    const int from = static_cast<int>(random() % 16), to = from + static_cast<int>(random() % (Count - from));
    const auto both = [&](const std::function<void(const PixelRunTable&, std::vector<Pixel>&)>& run) {
      // Both start from the same pixels, so where the whole vectors are compared, a stray write
      // outside the run shows as well.
      std::vector<Pixel> four = under, eight = under;
      run(narrow, four);
      run(fastest, eight);
      return std::pair{four, eight};
    };
    const Pixel share = random() % 256;
    const auto [mixedByFour, mixedByEight] = both([&](const PixelRunTable& runs, std::vector<Pixel>& out) {
      // The remainders keep both ends within a row of 37 texels; the second row starts one width
      // further on.
      runs.MixRows(texture.data(), texture.data() + Width, share, out.data(), from % Width, to % Width);
    });
    EXPECT_EQ(mixedByFour, mixedByEight) << "mixing rows, round " << round;

    // The padding is filled with valid columns too, so a group that reaches past `to` still looks
    // up texels of the row.
    std::vector<int> columns(Count + MostPixelsAtOnce);
    std::vector<Pixel> shares(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      columns[i] = static_cast<int>(random() % Width);
      shares[i] = random() % 256;
    }
    // Runs of columns start on a whole group: with groups of eight, 13 goes back to 8. The
    // comparison covers that start up to `to` and leaves open what is written after it.
    const int groupStart = from - from % MostPixelsAtOnce;
    const auto [columnsByFour, columnsByEight] =
        both([&](const PixelRunTable& runs, std::vector<Pixel>& out) {
          runs.SampleColumns(texture.data(), columns.data(), shares.data(), out.data(), groupStart, to);
        });
    EXPECT_TRUE(std::equal(columnsByFour.begin() + groupStart, columnsByFour.begin() + to,
                           columnsByEight.begin() + groupStart))
        << "sampling columns, round " << round;

    // From -20 to 60 reaches beyond all four edges of the 37 by 23 texels, and the steps go both
    // ways.
    const auto place = [&] { return std::uniform_real_distribution<float>(-20, 60)(random); };
    const auto step = [&] { return std::uniform_real_distribution<float>(-2.5f, 2.5f)(random); };
    // Braces evaluate their values from left to right, so the random numbers go to the same fields
    // in each run.
    const TextureLine line{place(), step(), place(), step()};
    // Here the start goes back to a multiple of PixelsAtOnce, and the comparison begins there as
    // well.
    const int first = static_cast<int>(random() % 100), fours = from - from % PixelsAtOnce;
    const auto [slantedByFour, slantedByEight] =
        both([&](const PixelRunTable& runs, std::vector<Pixel>& out) {
          runs.SampleSlanted(texture.data(), Width, Height, line, first, fours, to, out.data());
        });
    EXPECT_TRUE(
        std::equal(slantedByFour.begin() + fours, slantedByFour.begin() + to, slantedByEight.begin() + fours))
        << "sampling across, round " << round;

    const Pixel tints[] = {0xFFFFFFFF, 0x80604020, 0x00FFFFFF, static_cast<Pixel>(random())};
    const Pixel tint = tints[round % 4];
    const auto [blendedByFour, blendedByEight] =
        both([&](const PixelRunTable& runs, std::vector<Pixel>& out) {
          // The source shifts by one pixel a round. At most it starts at 199 and takes 60, well
          // inside the 851 texels.
          runs.Blend(texture.data() + round, tint, out.data() + from, to - from);
        });
    EXPECT_EQ(blendedByFour, blendedByEight) << "blending, round " << round;
  }
}

TEST(Sampling, APlainColourComesOutAsWhiteTintedWithIt) {
  std::mt19937 random(11);
  std::vector<Pixel> under(45), white(under.size(), 0xFFFFFFFF);
  for (Pixel& pixel : under) pixel = random();
  const Pixel colours[] = {0xFF336699, 0x80604020, 0x00FFFFFF, 0x00000000, 0xC0C0C0C0, 0x01020304};
  for (const PixelRunTable* runs : {&NarrowRuns(), &FastestRuns()}) {
    for (const Pixel colour : colours) {
      // Nothing, less than a group of four, a whole group of eight, and several groups with a
      // rest. The full vectors are compared, so a count of 0 must leave every pixel alone.
      for (const int count : {0, 3, 8, 45}) {
        std::vector<Pixel> painted = under, blended = under;
        runs->Paint(colour, painted.data(), count);
        runs->Blend(white.data(), colour, blended.data(), count);
        EXPECT_EQ(painted, blended) << std::hex << colour << std::dec << ", " << count << " pixels";
      }
    }
  }
}

}  // namespace
}  // namespace engine
