/*
 * Turns each SVG file of a folder into a Drawing by searching its text, without a full XML parser.
 * A file is read without its comments and joined with the parts that it links to; that whole text
 * is checked for what the rasteriser would get wrong and then hashed. Sizes, border and aliases
 * come from the root element alone. The helpers pass string_views into this text, which must
 * outlive them. Errors are thrown without the path, which ReadDrawings puts in front.
 */
#include "atlas/drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace atlas {
namespace {

namespace fs = std::filesystem;

constexpr double DefaultScale = 1.35;  // 1080 pixels across the 800-unit canvas.
constexpr double LargestTexture = 4096;
constexpr std::string_view FontFamily = "Quicksand";
constexpr std::string_view Blanks = " \t\r\n";
constexpr auto NotFound = std::string_view::npos;

// Returns a view into `text`, or an empty one if there is nothing but unwanted characters.
std::string_view Trim(std::string_view text, std::string_view unwanted = Blanks) {
  const auto first = text.find_first_not_of(unwanted);
  return first == NotFound ? "" : text.substr(first, text.find_last_not_of(unwanted) - first + 1);
}

std::string ReadWithoutComments(const fs::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.filename().string()));
  std::string text{std::istreambuf_iterator<char>(stream), {}};
  // After an erase the following text moves up to `start`, so the search goes on from there.
  // Markup that is commented out is thus never taken for an attribute or a link.
  for (auto start = text.find("<!--"); start != NotFound; start = text.find("<!--", start)) {
    const auto end = text.find("-->", start);
    if (end == NotFound) throw std::runtime_error("a comment is never closed");
    text.erase(start, end + 3 - start);
  }
  return text;
}

// The value of every attribute called `name` in a stretch of markup.
std::vector<std::string_view> Attributes(std::string_view markup, std::string_view name) {
  std::vector<std::string_view> values;
  const std::string key = fmt::format("{}=", name);
  // Starting at 1 ensures that there is a character before the match to look at.
  for (auto at = markup.find(key, 1); at != NotFound; at = markup.find(key, at + 1)) {
    // This keeps "stroke-width=" from counting as "width=", while "xlink:href=" does count as
    // "href=".
    const bool startsName = Blanks.find(markup[at - 1]) != NotFound || markup[at - 1] == ':';
    const auto quote = at + key.size();
    if (!startsName || quote >= markup.size()) continue;
    // Whichever quote opens the value must also close it. Without a closing one the value runs to
    // the end of the markup.
    values.push_back(markup.substr(quote + 1, markup.find(markup[quote], quote + 1) - quote - 1));
  }
  return values;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  const auto values = Attributes(tag, name);
  return values.empty() ? std::nullopt : std::optional(values.front());
}

// The file's text followed by that of every part that it refers to, however indirectly.
std::string ReadWithParts(const fs::path& file, std::set<fs::path>& seen) {
  // A path met before adds nothing, so a part that is linked twice enters the text once.
  if (!seen.insert(file).second) return {};
  const std::string text = ReadWithoutComments(file);
  std::string parts;
  for (const std::string_view link : Attributes(text, "href")) {
    // "parts.svg#leaf" leads to "parts.svg", while "#leaf" points into the same file, leaves an
    // empty target and is skipped.
    const std::string_view target = link.substr(0, link.find('#'));
    if (target.ends_with(".svg")) parts += ReadWithParts(file.parent_path() / target, seen);
  }
  // The file's own text comes first, since ReadDrawing takes the first <svg> for the root.
  return text + parts;
}

// rsvg-convert reports neither trap: it drops the shadowed element, and falls back to a serif.
void RefuseSilentTraps(std::string_view text) {
  if (text.find("<feDropShadow") != NotFound) {
    throw std::runtime_error("feDropShadow is not drawn; blur a copy instead");
  }
  // Fonts can be set by an attribute or in CSS, so both forms are gathered into one list.
  auto families = Attributes(text, "font-family");
  constexpr std::string_view Property = "font-family:";
  for (auto at = text.find(Property); at != NotFound; at = text.find(Property, at + 1)) {
    // From " 'Quicksand'; fill: red" the trim drops the leading space and quote, and the cut at
    // the next quote leaves "Quicksand".
    const auto value = Trim(text.substr(at + Property.size()), " \"'");
    families.push_back(value.substr(0, value.find_first_of(";}\"'")));
  }
  for (const std::string_view family : families) {
    // The whole value must match, so a list such as "Quicksand, serif" is refused too.
    if (Trim(family, " \"'") != FontFamily) {
      throw std::runtime_error(fmt::format("unknown font family \"{}\"; use {}", family, FontFamily));
    }
  }
  if (families.empty() && text.find("<text") != NotFound) {
    throw std::runtime_error(fmt::format("text needs the font family {}", FontFamily));
  }
}

template <std::size_t Count>
std::array<double, Count> Numbers(std::string_view text, std::string_view what) {
  std::istringstream stream{std::string(text)};
  std::array<double, Count> numbers{};
  for (double& number : numbers) stream >> number;
  std::string rest;
  // Refuses too few numbers, anything left over, as in "24px", and negative values. Zero passes.
  if (!stream || stream >> rest || std::ranges::min(numbers) < 0) {
    throw std::runtime_error(fmt::format("{} must be {} plain number(s), not \"{}\"", what, Count, text));
  }
  return numbers;
}

double Number(std::string_view text, std::string_view what) { return Numbers<1>(text, what)[0]; }

int Pixels(double units, double scale) {
  const double pixels = std::round(units * scale);
  // The range is checked before the cast, so a huge value cannot overflow the int. A side of 100
  // units at 1.35 gives 135 pixels; one that rounds to 0 is refused.
  if (pixels < 1 || pixels > LargestTexture) {
    throw std::runtime_error(fmt::format("a side of {} pixels is outside 1 to {}", pixels, LargestTexture));
  }
  return static_cast<int>(pixels);
}

// "name, other name * 2"
std::vector<Alias> ParseAliases(std::string_view list) {
  std::vector<Alias> aliases;
  std::istringstream stream{std::string(list)};
  for (std::string entry; std::getline(stream, entry, ',');) {
    const auto star = entry.find('*');
    // Trim returns a view into the temporary that substr makes, so it has to be copied within this
    // statement.
    Alias alias{std::string(Trim(entry.substr(0, star)))};
    if (star != NotFound) alias.SizeFactor = Number(entry.substr(star + 1), "an alias's factor");
    // An empty list gives no aliases, but an empty entry, as in "a,,b", ends up here.
    if (alias.Name.empty()) throw std::runtime_error("an alias has no name");
    aliases.push_back(alias);
  }
  return aliases;
}

Drawing ReadDrawing(const fs::path& file) {
  std::set<fs::path> seen;
  const std::string text = ReadWithParts(file, seen);
  RefuseSilentTraps(text);

  const auto start = text.find("<svg");
  if (start == NotFound) throw std::runtime_error("there is no <svg> element");
  const auto root = std::string_view(text).substr(start, text.find('>', start) - start);

  Drawing drawing{.File = file, .Name = file.stem().string()};
  // A missing attribute becomes empty text, which Number refuses, so width and height are
  // required.
  drawing.Width = Number(Attribute(root, "width").value_or(""), "width");
  drawing.Height = Number(Attribute(root, "height").value_or(""), "height");
  const auto scaleText = Attribute(root, "data-scale");
  const double scale = scaleText ? Number(*scaleText, "data-scale") : DefaultScale;
  drawing.PixelWidth = Pixels(drawing.Width, scale);
  drawing.PixelHeight = Pixels(drawing.Height, scale);
  drawing.Border = Numbers<4>(Attribute(root, "data-border").value_or("0 0 0 0"), "data-border");
  const auto [left, top, right, bottom] = drawing.Border;
  // The borders may meet but not overlap: 40 and 60 fit a width of 100.
  if (left + right > drawing.Width || top + bottom > drawing.Height) {
    throw std::runtime_error("data-border is wider than the drawing");
  }
  drawing.IsOpaque = Attribute(root, "data-opaque") == "true";
  drawing.Aliases = ParseAliases(Attribute(root, "data-aliases").value_or(""));
  // The text has no comments, so editing one keeps the fingerprint and with it the cached picture.
  drawing.Fingerprint = std::hash<std::string>{}(text);
  return drawing;
}

}  // namespace

std::vector<Drawing> ReadDrawings(const fs::path& folder) {
  std::vector<Drawing> drawings;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".svg" || file.filename().string().starts_with('_')) continue;
    try {
      drawings.push_back(ReadDrawing(file));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
  }
  // A directory is listed in no particular order; sorting keeps page layout the same from run to
  // run.
  std::ranges::sort(drawings, {}, &Drawing::Name);
  return drawings;
}

}  // namespace atlas
