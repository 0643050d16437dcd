/*
 * Draws small scenes without a window and checks the pixels that come out, from order, fitting and
 * edges to the redrawing of changed parts and the caching of atlas pages. The fixture points the
 * engine at a temporary data folder, writes atlases there and loads them through Atlas as a game
 * would. A test then builds nodes, takes a picture and compares colours at points whose y counts
 * upwards. The cache tests also watch how many pixels are held from one picture to the next, so
 * the order of their pictures is part of what they check.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/platform/folders.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/changed_area.h"
#include "engine/render/gpu_renderer.h"
#include "engine/render/image_file.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/per_run.h"
#include "stage.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, White = 0xFFFFFF, Black = 0;
// ColorAt gives colours without alpha, but the paint functions must supply it: a bare Green handed
// to MakeSprite would have alpha 0 and not show.
constexpr Pixel Opaque = 0xFF000000;

class Drawing : public Stage {
 protected:
  // The data folder has to be set before the first Atlas::Load, and the atlas folder made before
  // the first sprite, because an ofstream creates no folders.
  Drawing() {
    Folders::SetData(_data.Path());
    std::filesystem::create_directories(_data / "Resources/Atlases");
  }

  // A square sprite of 100 units in an atlas of its own. `paint` gives straight ARGB, from the top left.
  const Sprite& MakeSprite(int pixels, const std::function<Pixel(int x, int y)>& paint, float border = 0) {
    // The `/` binds tighter than the `+`, so the number is appended to the finished path, giving
    // for example ".../Atlases/1". The count goes up before use, so no two sprites of a test share
    // an atlas.
    const std::string name = std::to_string(++_atlasCount), stem = _data / "Resources/Atlases/" + name;
    const std::uint16_t side = pixels, targaHeader[] = {0, 2, 0, 0, 0, 0, side, side, 0x2820};
    std::ofstream page(stem + ".tga", std::ios::binary);
    page.write(reinterpret_cast<const char*>(targaHeader), sizeof targaHeader);
    // Goes row by row: with 400 pixels a side, i = 401 is x 1, y 1. Pixels are written as they lie
    // in memory, like the header's words, so the byte order in the file is that of the machine.
    for (int i = 0; i < pixels * pixels; ++i) {
      const Pixel pixel = paint(i % pixels, i / pixels);
      page.write(reinterpret_cast<const char*>(&pixel), sizeof pixel);
    }
    const nlohmann::json sprite{{"page", 0},
                                {"rect", {0, 0, pixels, pixels}},
                                {"size", {100, 100}},
                                {"border", {border, border, border, border}}};
    // This unnamed stream closes at the end of the statement, so the description is complete
    // before Load reads it. The page stream closes only on return, after Load, which works because
    // a page is not read until a picture needs it.
    std::ofstream(stem + ".json") << nlohmann::json{{"pages", {{{"file", name + ".tga"}}}},
                                                    {"sprites", {{"it", sprite}}}};
    return Atlas::Load(name).Get("it");
  }

  // Red and green above, blue and white below.
  const Sprite& MakeQuarters() {
    return MakeSprite(400, [](int x, int y) {
      return Opaque | (y < 200 ? (x < 200 ? Red : Green) : (x < 200 ? Blue : White));
    });
  }

  static Image& Solid(Node& node, Pixel color) {
    Image& image = node.Add<Image>();
    image.IsSolid = true;
    image.Tint = Color::Hex(color);
    return image;
  }

  // Takes one picture and looks up each pixel of the area in it. A set is sorted, so expectations
  // list colours by rising value: Black before White.
  static std::set<Pixel> ColorsIn(const PixelRect& area) {
    const Bitmap picture = TakePicture();
    std::set<Pixel> colors;
    for (int y = area.Y; y < area.Bottom(); ++y) {
      for (int x = area.X; x < area.Right(); ++x) colors.insert(ColorAt(picture, x, y));
    }
    return colors;
  }

  TempFolder _data;
  // Tests that move or delete "1.tga" rely on their sprite being the first one made.
  int _atlasCount = 0;
};

// The sorting order decides first, then the distance to the camera, then the place in the tree.
// The point (75, 225) lies in the sprite's upper left quarter, so Red means that the sprite is on
// top.
TEST_F(Drawing, SpritesAndCanvasesShareOneOrder) {
  SpriteView& sprite = Scene::Root().AddChild("Sprite").Add<SpriteView>(&MakeQuarters(), 3);
  Node &first = AddCanvas(2), &second = AddCanvas(2);
  Image& image = Solid(first.AddChild("Image").Stretch(), 0x111111);
  Solid(second.AddChild("Image").Stretch(), 0x222222);
  EXPECT_EQ(ColorAt(75, 225), Red);

  sprite.SortingOrder = 1;
  EXPECT_EQ(ColorAt(75, 225), 0x222222u) << "later in the tree";
  first.Get<Canvas>().PlaneDistance = 5;
  EXPECT_EQ(ColorAt(75, 225), 0x111111u) << "nearer";
  // An order of its own takes the image out of its canvas's order 2 and puts it behind the sprite,
  // which is at 1. The second canvas has to go, or it would still cover both.
  image.SortingOrder = 0;
  second.SetActive(false);
  EXPECT_EQ(ColorAt(75, 225), Red);
  sprite.SetEnabled(false);
  EXPECT_EQ(ColorAt(75, 225), 0x111111u);
}

TEST_F(Drawing, ASpriteFollowsItsNodeAndTheCamera) {
  Node& node = Scene::Root().AddChild("Sprite");
  node.Add<SpriteView>(&MakeQuarters());
  const auto corners = [] {
    return std::vector{ColorAt(55, 245), ColorAt(145, 245), ColorAt(55, 155), ColorAt(145, 155)};
  };
  EXPECT_THAT(corners(), ElementsAre(Red, Green, Blue, White));
  // Angles run anticlockwise: green goes from upper right to upper left, and red from upper left
  // to lower left.
  node.SetRotation(90);
  EXPECT_THAT(corners(), ElementsAre(Green, White, Red, Blue));
  node.SetRotation(0).SetScale({-1, 1});
  EXPECT_THAT(corners(), ElementsAre(Green, Red, White, Blue));
  // Raising the camera lowers the sprite in the picture. The upper two points now miss it and the
  // lower two see its top half, still mirrored, so green comes before red.
  _camera.Node().SetLocalPosition({0, 0.5f});
  EXPECT_THAT(corners(), ElementsAre(Black, Black, Green, Red));
  node.SetScale(0);
  EXPECT_THAT(ColorsIn({0, 0, Width, Height}), ElementsAre(Black));
}

TEST_F(Drawing, GroupsFadeMasksClipAndLightAddsUp) {
  Node& masked = AddBox(_canvas, {10, 10}, {20, 20});
  masked.Add<Mask>();
  // Each on a node of its own as well as together.
  Node& faded = masked.AddChild("Faded").Stretch();
  faded.Add<Group>().Alpha = 0.5f;
  // Far larger than the mask on all sides, so that the edges found below can only be those of the
  // mask.
  Node& inner = AddBox(faded, {-50, -50}, {200, 200});
  inner.Add<Group>().Alpha = 0.5f;
  Solid(inner, White);
  // The two alphas multiply: 255 × 0.5 × 0.5 is about 64, which is 0x40 in each channel.
  EXPECT_THAT(ColorsIn({10, 10, 20, 20}), ElementsAre(0x404040));
  // One pixel beyond the left, lower, right and upper edge of the mask, which covers 10 to 29 both
  // ways.
  EXPECT_THAT((std::vector{ColorAt(9, 10), ColorAt(10, 9), ColorAt(30, 29), ColorAt(29, 30)}),
              testing::Each(Black));

  Solid(_canvas.AddChild("Light").Stretch(), 0xF01000).IsAdditive = true;
  // Added to 0x404040 channel by channel: red would be 0x130 and stops at 0xFF, green is 0x10 +
  // 0x40 = 0x50, and blue stays 0x40.
  EXPECT_EQ(ColorAt(20, 20), 0xFF5040u);
}

TEST_F(Drawing, AnImageIsFittedAndFilled) {
  const struct {
    Image::Fit Fit;
    float Fill;
    std::vector<Pixel> AlongTheTop;
  } cases[] = {
      {Image::Fit::Stretch, 1, {Red, Red, Green, Green}},
      {Image::Fit::Contain, 1, {Black, Red, Green, Black}},
      {Image::Fit::Stretch, 0.7f, {Red, Red, Green, Black}},
      {Image::Fit::Cover, 0.5f, {Red, Red, Black, Black}},
      {Image::Fit::Stretch, 0, {Black, Black, Black, Black}},
  };
  // A square sprite in a box twice as wide as high. Contain leaves it 100 wide, from 50 to 150,
  // hence black at 25 and 175. A fill of 0.7 cuts at 140 and does not squeeze: 75 is still red,
  // though a squeezed picture would turn green at 70.
  Image& image = AddBox(_canvas, {0, 0}, {200, 100}).Add<Image>(&MakeQuarters());
  for (const auto& [fit, fill, expected] : cases) {
    image.Fitting = fit;
    image.Fill = fill;
    EXPECT_EQ((std::vector{ColorAt(25, 95), ColorAt(75, 95), ColorAt(125, 95), ColorAt(175, 95)}), expected);
    // Just above the box. Cover enlarges the sprite to 200 by 200, and the surplus height must be
    // cut off.
    EXPECT_EQ(ColorAt(75, 105), Black);
  }
}

TEST_F(Drawing, ASlicedImageKeepsItsBordersAndHasNoSeams) {
  const auto framed = [](int x, int y) {
    return Opaque | (std::min({x, y, 399 - x, 399 - y}) < 40 ? Red : Blue);
  };
  Node& node = AddBox(_canvas, {0, 0}, {200, 400});
  Image& image = node.Add<Image>(&MakeSprite(400, framed, 20));
  image.Fill = 0.5f;
  // The red frame is 40 of 400 pixels, or 10 of the sprite's 100 units. Half filled, the image is
  // 100 wide and still red at 93, so the fill narrows the image before it is sliced; cutting the
  // finished picture would leave blue there.
  EXPECT_THAT(
      (std::vector{ColorAt(7, 200), ColorAt(13, 200), ColorAt(87, 200), ColorAt(93, 200), ColorAt(101, 200)}),
      ElementsAre(Red, Blue, Blue, Red, Black));

  // Half transparent, an overlap shows as much as a gap.
  image.Sprite = &MakeSprite(
      400, [](int, int) { return 0x80FFFFFF; }, 40);
  image.Fill = 1;
  // A single layer over black gives 0x80. Where two slices overlapped it would be about 0xC0, and
  // a gap would be darker, so one colour in the whole area means that the slices meet exactly.
  for (const float degrees : {0.f, 33.f, 90.f}) {
    // The fractions keep the seams off whole pixels. The area's corners are about 57 pixels from
    // the centre and half the box's height is 60.5, so no outer edge enters the area at any angle.
    node.At(Anchor::Center, {0.5f, 0.3f}).SetSize({131, 121}).SetRotation(degrees);
    EXPECT_THAT(ColorsIn({60, 160, 80, 80}), ElementsAre(0x808080)) << degrees;
  }
}

TEST_F(Drawing, EdgesAreSmoothAndNeverDark) {
  Node& node = AddBox(_canvas, {50.3f, 150.4f}, {100, 100});
  // The empty half is transparent black. If its colour leaked into the blended edge, grey would
  // show along the diagonal on a white background.
  Image& image =
      node.Add<Image>(&MakeSprite(100, [](int x, int y) { return x + y < 100 ? Opaque | White : 0; }));
  _camera.Background = Color::Hex(White);
  EXPECT_THAT(ColorsIn({0, 0, Width, Height}), ElementsAre(White));

  _camera.Background = Color::Hex(Black);
  image.Sprite = &MakeSprite(400, [](int, int) { return Opaque | White; });
  node.SetRotation(10);
  // A hard edge would give only black and white; many shades prove that the slanted edges are
  // blended.
  EXPECT_GT(ColorsIn({0, 0, Width, Height}).size(), 20u);
}

TEST_F(Drawing, FineDetailBlendsWhenShrunk) {
  // Shrunk from 800 to 13 pixels, each screen pixel covers about 61 of the page, nearly eight
  // stripes. Averaging them gives mid grey, while picking single pixels would give black or white.
  const Sprite& stripes = MakeSprite(800, [](int x, int) { return Opaque | (x / 8 % 2 ? White : Black); });
  AddBox(_canvas, {0, 0}, {13, 13}).Add<Image>(&stripes);
  for (const Pixel color : ColorsIn({2, 2, 9, 9})) EXPECT_NEAR(color & 255, 128, 12);
}

TEST_F(Drawing, APhoneOfTheArtsDensityShowsItsEveryPixel) {
  // The art is drawn for 1080 pixels across; on this screen that is 5.4 pixels to a unit.
  constexpr int Dense = 1080, Side = 540;
  const Sprite& stripes = MakeSprite(Side, [](int x, int) { return Opaque | (x % 2 ? White : Black); });
  // 100 units at 5.4 pixels each are exactly the sprite's 540 pixels, so each column must land on
  // one screen column. An offset or a softer page would mix neighbours into grey.
  AddBox(_canvas, {0, 0}, {100, 100}).Add<Image>(&stripes);
  Bitmap phone(Dense, Dense * Height / Width);
  Rasterise(DrawScene({0, 0, phone.Width(), phone.Height()}), phone);
  std::set<Pixel> colors;
  // Rows count from the top, so this one runs through the middle of the sprite at the bottom of
  // the screen. Ten pixels at either end are left out to keep clear of its edges.
  for (int x = 10; x < Side - 10; ++x) colors.insert(phone.Row(phone.Height() - Side / 2)[x] & 0xFFFFFF);
  EXPECT_THAT(colors, ElementsAre(Black, White));
}

TEST_F(Drawing, RedrawingOnlyWhatChangedGivesTheWholeFramesPixels) {
  // Behind all, so that every change cuts into its pictures: one upright, one turned and seen through.
  const Sprite& noise =
      MakeSprite(300, [](int x, int y) { return Opaque | (x * 7919u + y * 104729u) * 2654435761u >> 8; });
  Image& ground = AddBox(_canvas, {-3.3f, -5.1f}, {Width + 7, Height + 9}).Add<Image>(&noise);
  Node& turned = AddBox(_canvas, {-40, 20}, {300, 300});
  turned.SetRotation(17);
  turned.Add<Image>(&noise).Tint.A = 0.6f;
  Node& turning = Scene::Root().AddChild("Turning");
  turning.Add<SpriteView>(&MakeQuarters(), 2);
  Node& masked = AddBox(_canvas, {20.5f, 30.25f}, {120, 90});
  masked.Add<Mask>();
  Group& fading = masked.Add<Group>();
  Image& sliding = AddBox(masked, {0, 0}, {70.3f, 50.7f}).Add<Image>(&MakeQuarters());
  Image& blinking = Solid(AddBox(_canvas, {90.6f, 250.2f}, {40, 40}), Green);
  const PixelRect whole{0, 0, Width, Height};
  // The rasteriser builds on what it drew before, so `kept` must stay the same bitmap with
  // untouched pixels from frame to frame, while drawnWhole starts anew in each.
  Bitmap kept(Width, Height);
  PartialRasteriser rasteriser;
  std::size_t changedPixels = 0;
  for (int frame = 0; frame < 40; ++frame) {
    // Still for long enough that redraws start from its pixels, then changed beneath all that moves.
    if (frame == 25) ground.Tint.A = 0.8f;
    turning.SetRotation(frame * 7.3f).SetLocalPosition({0.01f * frame, -0.013f * frame});
    fading.Alpha = frame % 3 == 0 ? 0.5f : 1;
    sliding.Node().SetLocalPosition({frame * 2.7f - 40, frame * 0.9f});
    blinking.SetEnabled(frame % 4 < 2);
    // Sorted below the turning sprite's order 2 for four frames, then above it for four. Being
    // enabled for two frames in four, it comes and goes in both places.
    blinking.SortingOrder = frame % 8 < 4 ? 0 : 3;
    const DrawList quads = DrawScene(whole);
    Bitmap drawnWhole(Width, Height);
    Rasterise(quads, drawnWhole);
    for (const PixelRect& area : rasteriser.Draw(quads, PixelTarget::Of(kept)))
      changedPixels += static_cast<std::size_t>(area.Width) * area.Height;
    for (int y = 0; y < Height; ++y)
      ASSERT_TRUE(std::equal(kept.Row(y), kept.Row(y) + Width, drawnWhole.Row(y))) << frame << ", row " << y;
  }
  EXPECT_LT(changedPixels, 40u * Width * Height / 2) << "most of the screen stood still";
  // The list is built afresh here, so it is the content of the drawing that is compared, not the
  // list itself.
  EXPECT_THAT(rasteriser.Draw(DrawScene(whole), PixelTarget::Of(kept)), IsEmpty()) << "nothing moved";
  sliding.Tint.A = 0.5f;
  EXPECT_THAT(rasteriser.Draw(DrawScene(whole), PixelTarget::Of(kept)), testing::SizeIs(1));
  // Nothing has changed since the last Draw, so only the forgetting can make the whole area come
  // back.
  rasteriser.Forget();
  EXPECT_THAT(rasteriser.Draw(DrawScene(whole), PixelTarget::Of(kept)), ElementsAre(whole));
}

TEST_F(Drawing, MesasRasterisersCountAsNoGraphicsCard) {
  for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                               "Mesa X11 (swrast)", "SWR (LLVM 6.0, AVX2)"})
    EXPECT_TRUE(IsSoftwareRasteriser(software)) << software;
  // Drivers of real cards name LLVM or Mesa too, so neither word may decide by itself.
  for (const char* card :
       {"", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", "Mesa Intel(R) UHD Graphics 620"})
    EXPECT_FALSE(IsSoftwareRasteriser(card)) << card;
}

TEST_F(Drawing, PagesAreReadOnlyWhenSeenAndIdleOnesMakeRoom) {
  const auto makePage = [this] { return &MakeSprite(1400, [](int, int) { return Opaque | Green; }); };
  // Begins where the screen ends, so the image is out of sight. Later it is in sight but fully
  // faded; neither case may read the page.
  Node& node = AddBox(_canvas, {Width, 0}, {100, 100});
  const Sprite* first = node.Add<Image>(makePage()).Sprite;
  TakePicture();
  node.At(Anchor::Center).Add<Group>().Alpha = 0;
  TakePicture();
  EXPECT_EQ(PerRun<SpriteCache>().PixelCount(), 0u);

  node.Get<Group>().Alpha = 1;
  TakePicture();
  const std::size_t onePage = PerRun<SpriteCache>().PixelCount();
  // A page of 1400 pixels a side shown 100 pixels wide is kept at a reduced size, under a tenth of
  // its 1,960,000 pixels.
  EXPECT_LT(onePage, 1400u * 1400 / 10);
  for (int i = 0; i < 11; ++i) {
    node.Get<Image>().Sprite = makePage();
    TakePicture();
  }
  // Twelve pages have been drawn by now, yet fewer than ten pages' worth are held. The first has
  // been idle longest and must still come out green when it returns.
  EXPECT_LT(PerRun<SpriteCache>().PixelCount(), 10 * onePage);
  node.Get<Image>().Sprite = first;
  EXPECT_EQ(ColorAt(100, 200), Green);
}

// A run without a window draws only when it takes a picture, so the pages must free the game to rest once
// they are read, not once a frame takes them in.
TEST_F(Drawing, PagesReadAheadLetTheGameRestWithoutAFrameDrawn) {
  const Sprite& awaited = MakeSprite(1400, [](int, int) { return Opaque | Blue; });
  SpriteCache& cache = PerRun<SpriteCache>();
  AddBox(_canvas, {0, 0}, {100, 100}).Add<Image>(&MakeSprite(100, [](int, int) { return Opaque | Green; }));
  TakePicture();
  const std::size_t onePage = cache.PixelCount();
  cache.Prepare({awaited.Page});
  EXPECT_FALSE(_app.IsAtRest()) << "busy reading";
  // Only steps and no pictures, as the point is that reading alone ends the wait. The limit of
  // 1000 rounds makes a page that never arrives fail the check below and not hang the test.
  for (int frame = 0; !_app.IsAtRest() && frame < 1000; ++frame) {
    _app.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(_app.IsAtRest()) << "still busy after the page was read";
  TakePicture();
  EXPECT_GT(cache.PixelCount(), onePage) << "the page read ahead is taken in by the next picture";
}

TEST_F(Drawing, PreparedPagesAreReadAheadAndKeptUntilDrawn) {
  const auto makePage = [this](Pixel color) {
    return &MakeSprite(1400, [=](int, int) { return Opaque | color; });
  };
  // Has to be the first sprite made: its page is then 1.tga, the file that is renamed below.
  const Sprite& awaited = *makePage(Blue);
  SpriteCache& cache = PerRun<SpriteCache>();
  Image& image = AddBox(_canvas, {0, 0}, {100, 100}).Add<Image>(makePage(Green));
  TakePicture();
  const std::size_t onePage = cache.PixelCount();
  cache.Prepare({awaited.Page});
  EXPECT_FALSE(_app.IsAtRest()) << "busy reading";
  for (int frame = 0; cache.PixelCount() == onePage && frame < 1000; ++frame) {
    TakePicture();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_GT(cache.PixelCount(), onePage) << "read without being drawn";
  TakePicture();
  EXPECT_TRUE(_app.IsAtRest());
  const auto makeRoom = [&] {
    // Fourteen new pages are more than the cache keeps of idle ones, so a page without special
    // standing is dropped on the way.
    for (int i = 0; i < 14; ++i) {
      image.Sprite = makePage(Red);
      TakePicture();
    }
  };
  // Idle pages make room for new ones, but not one that a coming screen awaits.
  makeRoom();
  const std::string file = _data / "Resources/Atlases/1.tga";
  // With the file gone, a second reading would fail and log an error, so blue without an error can
  // only come from the pixels already held.
  std::filesystem::rename(file, file + ".away");
  const support::LogCapture log;
  image.Sprite = &awaited;
  EXPECT_EQ(ColorAt(50, 50), Blue);
  EXPECT_THAT(log.Messages(LogKind::Error), IsEmpty()) << "the page was not read again";

  // Drawn, it is an idle page like any other, and read again once others have made room for it.
  std::filesystem::rename(file + ".away", file);
  makeRoom();
  image.Sprite = &awaited;
  EXPECT_EQ(ColorAt(50, 50), Blue) << "the page read ahead came back empty";
}

TEST_F(Drawing, MissingArtIsReportedAndTheRestIsDrawn) {
  EXPECT_THROW(Atlas::Load("Absent"), std::runtime_error);
  std::ofstream(_data / "Resources/Atlases/Cut.json") << R"({"pages": [)";
  // The JSON library's own exceptions are not runtime_errors, so Load has to turn a parse failure
  // into one.
  EXPECT_THROW(Atlas::Load("Cut"), std::runtime_error);

  const support::LogCapture log;
  _canvas.AddChild("Lost").Stretch().Add<Image>(&MakeQuarters());
  EXPECT_THROW(Atlas::Load("1").Get("other"), std::runtime_error);
  // Removed after the atlas was loaded but before any picture, so the failure comes while drawing,
  // where it must not throw.
  std::filesystem::remove(_data / "Resources/Atlases/1.tga");
  Solid(AddBox(_canvas, {0, 0}, {10, 10}), Red);
  EXPECT_EQ(ColorAt(5, 5), Red);
  EXPECT_EQ(ColorAt(50, 50), Black);
  // Two pictures were taken, yet there is a single message: a missing page is reported once, not
  // in each frame.
  EXPECT_THAT(log.Messages(LogKind::Error), ElementsAre(HasSubstr("1.tga")));
}

TEST_F(Drawing, APictureIsSavedAsShown) {
  Solid(AddBox(_canvas, {0, 0}, {10, 10}), 0x123456);
  _app.SavePicture(_data / "shot.png");
  const ImageFile file(_data / "shot.png");
  ASSERT_EQ(file.Area(), (PixelRect{0, 0, Width, Height}));
  EXPECT_EQ(ColorAt(file.Cut(file.Area()), 5, 5), 0x123456u);
  EXPECT_THROW(_app.SavePicture(_data / "no/such/folder.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
