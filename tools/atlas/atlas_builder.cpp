/*
 * Reads the drawings of one folder, rasterises them in the same order, then writes the pages and
 * last the index that says where each sprite lies. An opaque drawing becomes a JPEG page of its
 * own, and the others are packed together on PNG pages. A sprite is listed under the number of
 * pages saved so far, so AddSprite must come before the SavePage of its page. The old index goes
 * first and the new one comes last, so a run that stops between them leaves no index.
 */
#include "atlas/atlas_builder.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "atlas/packer.h"
#include "atlas/rasteriser.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int PageLimit = 2048;
constexpr int Padding = 2;

// Saves pages as they come, and the index of their sprites at the end.
class AtlasWriter {
 public:
  AtlasWriter(fs::path output, std::string name) : _output(std::move(output)), _name(std::move(name)) {
    fs::create_directories(_output);
    fs::remove(IndexFile());
    // Pages are numbered from 0 without gaps, so the first number with neither file ends the loop.
    for (int page = 0; fs::remove(PageFile(page, "png")) || fs::remove(PageFile(page, "jpg"));) ++page;
  }

  // Lists a drawing, under all its names, as lying at (x, y) on the page that is saved next.
  void AddSprite(const Drawing& drawing, int x, int y) {
    std::vector<Alias> names = drawing.Aliases;
    names.push_back({drawing.Name});
    for (const auto& [name, factor] : names) {
      // Names and aliases of all drawings share one map, so an alias may not repeat another
      // drawing's name either.
      if (_sprites.contains(name)) {
        throw std::runtime_error(fmt::format("{}: the name \"{}\" is taken", drawing.File.string(), name));
      }
      auto border = drawing.Border;
      for (double& side : border) side *= factor;
      // The rect stays in page pixels while size and border scale: a 100 x 50 drawing with an
      // alias "* 2" is listed as 200 x 100 over the same pixels.
      _sprites[name] = {{"page", _pages.size()},
                        {"rect", {x, y, drawing.PixelWidth, drawing.PixelHeight}},
                        {"size", {drawing.Width * factor, drawing.Height * factor}},
                        {"border", border}};
    }
  }

  void SavePage(const Bitmap& page, std::string_view extension) {
    const fs::path file = PageFile(_pages.size(), extension);
    page.Save(file);
    _pages.push_back(
        {{"file", file.filename().string()}, {"width", page.Width()}, {"height", page.Height()}});
  }

  void SaveIndex() const {
    std::ofstream stream(IndexFile());
    // std::endl flushes, so that a failed write shows in the check below.
    stream << json{{"pages", _pages}, {"sprites", _sprites}} << std::endl;
    if (!stream) throw std::runtime_error(fmt::format("cannot write {}", IndexFile().string()));
  }

 private:
  fs::path IndexFile() const { return _output / (_name + ".json"); }
  fs::path PageFile(std::size_t page, std::string_view extension) const {
    return _output / fmt::format("{}-{}.{}", _name, page, extension);
  }

  fs::path _output;
  std::string _name;
  json _pages = json::array();
  json _sprites = json::object();
};

}  // namespace

void BuildAtlas(const fs::path& folder, const fs::path& output, const fs::path& cache) {
  const std::vector<Drawing> drawings = ReadDrawings(folder);
  std::vector<Bitmap> bitmaps = Rasterise(drawings, cache);
  // The canonical path yields a name even for "art/ui/" or ".". The writer deletes old output, so
  // it is made only after reading and rendering have succeeded.
  AtlasWriter writer(output, fs::canonical(folder).filename().string());

  std::vector<Box> boxes;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    if (drawings[i].IsOpaque) {
      writer.AddSprite(drawings[i], 0, 0);
      writer.SavePage(bitmaps[i], "jpg");
    } else {
      bitmaps[i].BleedColour(Padding);
      // The id is the index into both drawings and bitmaps. A 10 x 10 sprite takes a box of 14 x
      // 14.
      boxes.push_back({i, bitmaps[i].Width() + 2 * Padding, bitmaps[i].Height() + 2 * Padding});
    }
  }
  for (const Page& page : Pack(boxes, PageLimit)) {
    Bitmap pixels(page.Width, page.Height);
    for (const Box& box : page.Boxes) {
      pixels.PasteExtruded(bitmaps[box.Id], box.X + Padding, box.Y + Padding, Padding);
      writer.AddSprite(drawings[box.Id], box.X + Padding, box.Y + Padding);
    }
    writer.SavePage(pixels, "png");
  }
  writer.SaveIndex();
}

}  // namespace atlas
