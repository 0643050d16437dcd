/*
 * Builds atlases out of small SVG drawings written into a temporary folder, then checks the index
 * and the page images that come out. A fixture serves the builder's tests: Draw writes the
 * sources, Build runs BuildAtlas and loads the index, and PixelOf follows that index to a pixel on
 * a page, so Build has to come before it. Builds within a test share one output folder and one
 * cache, which lets a second build show what it updates and removes. The packer is tested by
 * itself, on boxes with computed sizes and without files.
 */
#include "atlas/atlas_builder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "atlas/bitmap.h"
#include "atlas/packer.h"
#include "engine/platform/temp_folder.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

class AtlasBuilderTest : public testing::Test {
 protected:
  AtlasBuilderTest() { fs::create_directories(_art); }

  // The attributes go into the root tag and the body goes in unescaped, so a case can pass broken
  // markup. A second call with the same name replaces the drawing. The stream is a temporary that
  // closes at the end of the statement, so the file is complete before Build reads it.
  void Draw(const std::string& name, const std::string& attributes, const std::string& body) {
    std::ofstream(_art / (name + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xi='http://www.w3.org/2001/XInclude' " << attributes
        << ">" << body << "</svg>";
  }

  // The index takes its name from the art folder, Shells. When BuildAtlas throws, _index keeps
  // what the last successful build gave it.
  void Build() {
    BuildAtlas(_art, _output, _root / "cache");
    _index = json::parse(std::ifstream(_output / "Shells.json"));
  }

  // (x, y) counts from the sprite's corner on its page.
  Pixel PixelOf(const std::string& name, int x, int y) const {
    // Negative x and y reach the margin around the sprite, since they are simply added to the
    // corner of its rect. The page is loaded from disk at each call, so the answer follows the
    // latest build.
    const json& sprite = _index.at("sprites").at(name);
    const std::string file = _index.at("pages").at(sprite.at("page").get<int>()).at("file");
    return Bitmap::Load(_output / file)
        .At(sprite["rect"][0].get<int>() + x, sprite["rect"][1].get<int>() + y);
  }

  // The order of these members matters: each path is made from the one before it, and the
  // constructor's body needs _art.
  engine::TempFolder _folder;
  fs::path _root = _folder.Path();
  fs::path _art = _root / "Shells";
  fs::path _output = _root / "out";
  json _index;
};

TEST_F(AtlasBuilderTest, ListsSpritesAndAliasesWithEdgesSafeToFilter) {
  Draw("red shell", "width='20' height='10' data-scale='2' data-border='1 2 3 4' data-aliases='big * 2'",
       "<rect width='10' height='10' fill='red'/>");
  Draw("blue", "width='20' height='20'", "<rect width='20' height='20' fill='blue'/>");
  Build();

  const json& shell = _index["sprites"]["red shell"];
  const json& big = _index["sprites"]["big"];
  EXPECT_EQ(shell["size"], json({20, 10}));
  // The drawing is 20 units wide at data-scale 2, so it takes 40 pixels on the page, while its
  // size stays in units. The alias "big * 2" shares that rect and doubles the size to 40 by 20 and
  // the border from 1 2 3 4 to 2 4 6 8.
  EXPECT_EQ(shell["rect"][2], 40);
  EXPECT_EQ(big["rect"], shell["rect"]);
  EXPECT_EQ(big["size"], json({40, 20}));
  EXPECT_EQ(big["border"], json({2, 4, 6, 8}));
  EXPECT_EQ(PixelOf("red shell", -2, -2), Red);
  // The red square covers 10 of the 20 units, which is pixels 0 to 19, so x = 20 is the first
  // clear pixel. It has to carry the red of its neighbour, or filtering across the edge would mix
  // in a dark fringe.
  EXPECT_EQ(PixelOf("red shell", 20, 5), (Pixel{255, 0, 0, 0})) << "clear, but not black";
  EXPECT_EQ(PixelOf("blue", 28, 28), Blue);
}

TEST_F(AtlasBuilderTest, FollowsAnEditedPartAndDropsADeletedPicture) {
  Draw("_part", "", "<rect width='8' height='8' fill='red'/>");
  Draw("shell", "width='8' height='8'", "<xi:include href='_part.svg'/>");
  Draw("shore", "width='8' height='8' data-opaque='true'", "<rect width='8' height='8'/>");
  Build();
  EXPECT_EQ(PixelOf("shell", 4, 4), Red);
  EXPECT_TRUE(fs::exists(_output / "Shells-0.jpg"));

  // Only the included part changes here, while shell.svg stays as it was. A cache that looked at
  // the drawing's own text alone would keep the red picture.
  Draw("_part", "", "<rect width='8' height='8' fill='blue'/>");
  fs::remove(_art / "shore.svg");
  Build();
  EXPECT_EQ(PixelOf("shell", 4, 4), Blue);
  // Just shell is left: shore is deleted, and _part serves other drawings without being listed as
  // a sprite.
  EXPECT_EQ(_index["sprites"].size(), 1u);
  EXPECT_FALSE(fs::exists(_output / "Shells-0.jpg"));
  EXPECT_FALSE(fs::exists(_output / "Shells-1.png"));
}

TEST_F(AtlasBuilderTest, RefusesAFaultyDrawingByName) {
  const std::string size = "width='8' height='8' ";
  // Each case holds one fault and a piece of the message that must name it. The two borders of 5,
  // for example, add up to 10 on a side of 8, and the alias 'bad' is the drawing's own name.
  const struct {
    std::string Attributes, Body, Complaint;
  } cases[] = {
      {size, "<filter><feDropShadow/></filter>", "feDropShadow"},
      {size, "<text font-family='Quicksnad'>2</text>", "Quicksnad"},
      {size, "<style>text { font-family: serif }</style>", "serif"},
      {size, "<text>2</text>", "needs the font family"},
      {size, "<xi:include href='_lost.svg'/>", "_lost.svg"},
      {size, "<g>", "rsvg-convert failed"},
      {size + "data-border='5 0 5 0'", "", "data-border"},
      {size + "data-aliases='bad'", "", "is taken"},
      {"width='100%' height='8'", "", "width"},
  };
  for (const auto& [attributes, body, complaint] : cases) {
    // Every case overwrites the same bad.svg, so the fault of the case before is gone when the
    // next one is built.
    Draw("bad", attributes, body);
    EXPECT_THAT([&] { Build(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.svg"), HasSubstr(complaint))));
  }
}

TEST(PackerTest, PlacesEveryBoxOnceWithoutOverlap) {
  constexpr int Limit = 128;
  // One pixel wider than the limit, so this box fits no ordinary page and must get one to itself.
  std::vector<Box> boxes{{0, Limit + 1, 10}};
  // The Id is the box's index, because the size is read before the push. Widths run from 6 to 64
  // without a repeat, as 37 and 60 share no factor, and heights from 5 to 49; box 1 is 42 by 13.
  for (int i = 1; i < 60; ++i) boxes.push_back({boxes.size(), 5 + i * 37 % 60, 5 + i * 53 % 45});

  std::vector<int> placements(boxes.size());
  for (const Page& page : Pack(boxes, Limit)) {
    EXPECT_TRUE(std::max(page.Width, page.Height) <= Limit || page.Boxes.size() == 1);
    for (const Box& a : page.Boxes) {
      ++placements.at(a.Id);
      EXPECT_TRUE(a.X + a.Width <= page.Width && a.Y + a.Height <= page.Height);
      for (const Box& b : page.Boxes) {
        // Edges that touch do not count as overlap: a box that ends at 42 and one that starts at
        // 42 pass.
        const bool overlap =
            a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
        // A box is also compared with itself, where overlap is expected. Two different boxes must
        // not overlap.
        EXPECT_EQ(overlap, a.Id == b.Id);
      }
    }
  }
  // A 0 here would be a box that was left out, a 2 one that was placed twice.
  EXPECT_THAT(placements, testing::Each(1));
}

}  // namespace
}  // namespace atlas
