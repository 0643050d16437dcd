/*
 * Turns the text of a level file into LevelSource values in two passes. SplitIntoLevels cuts the
 * text into one map of settings per level and knows only the keywords; a LevelReader then gives
 * each map its meaning, fills in defaults and looks names up in the catalogue. The settings are
 * views into the text, which must stay alive until the last level is read. Within a level the
 * board is read first and the goals before the refill, because later steps build on what earlier
 * ones stored.
 */
#include "pack/level_source.h"

#include <algorithm>

#include "engine/store/plain_text.h"

namespace pack {
namespace {

using namespace Core;

// In hundredths of a world unit, whatever the number of cells. The backdrops are painted for it.
constexpr int BoardWidth = 560;
// The first word of a line decides whether it is a setting, so a symbol that can begin a picture's
// row must not be one of these.
constexpr std::string_view Keywords[] = {"level", "goals", "moves",  "stars",   "cost",  "reward", "extra",
                                         "shore", "drops", "refill", "variety", "board", "ground"};

struct Line {
  Place Where;
  // What follows a setting's keyword, or a whole row of a picture.
  std::string_view Text;
};

// Picture is filled for "board" and "ground" only and stays empty for the other keywords.
struct Setting : Line {
  std::vector<Line> Picture;
};

using Settings = std::map<std::string_view, Setting>;

std::vector<Settings> SplitIntoLevels(std::string_view text, const std::string& fileName) {
  std::vector<Settings> levels;
  // The setting that takes the rows now being read, or null outside a picture. A map leaves its
  // elements in place when others are added, so the pointer holds.
  Setting* picture = nullptr;
  Place place{fileName, 0};
  for (std::string_view line : PlainText::Lines(text)) {
    // Counted before blank lines and comments are skipped, so that messages give the true line in
    // the file.
    ++place.Line;
    line = PlainText::Trim(line.substr(0, line.find("//")));
    if (line.empty()) continue;
    const std::string_view keyword = Words(line).front();
    // Inside a picture an unknown word is taken for a row. A misspelt setting below a board is
    // therefore reported by ReadPicture, as an unknown symbol.
    if (std::ranges::count(Keywords, keyword) == 0) {
      if (!picture) place.Refuse("there is no setting \"{}\"", keyword);
      picture->Picture.push_back({place, line});
      continue;
    }
    // Each "level" line opens a new map, so this keyword is never reported as set twice.
    if (keyword == "level" || levels.empty()) levels.emplace_back();
    // When the keyword is there already, emplace keeps the old setting and reports false, which
    // leads to the refusal below.
    const auto [setting, isNew] =
        levels.back().emplace(keyword, Setting{{place, PlainText::Trim(line.substr(keyword.size()))}});
    if (!isNew) place.Refuse("\"{}\" is set twice", keyword);
    // Any other setting ends the picture; a row after it is refused as an unknown setting.
    picture = keyword == "board" || keyword == "ground" ? &setting->second : nullptr;
    if (picture && !picture->Text.empty()) place.Refuse("the picture begins on the next line");
  }
  return levels;
}

// Reads one level and is then spent, since Read moves the result out.
class LevelReader {
 public:
  LevelReader(const Settings& settings, const Catalogue& catalogue)
      : _settings(settings), _catalogue(catalogue) {}

  LevelSource Read() {
    const auto lineOf = [](const auto& entry) { return entry.second.Where.Line; };
    // The map is sorted by keyword, so the first line has to be searched for. SplitIntoLevels puts
    // a setting into each map that it opens, so there is one to find. Needed blames this place,
    // which is why it is set before all else.
    _source.Start = std::ranges::min_element(_settings, {}, lineOf)->second.Where;
    // A written number must be at least 1; 0 comes only from a missing "level" line.
    _source.Number = Number("level", 1, 0);
    _level.LevelName = _source.Number > 0 ? std::to_string(_source.Number) : "Untitled";
    ReadBoard();
    ReadLooks();
    ReadGoals();
    ReadRefill();
    ReadMovesAndCoins();
    return std::move(_source);
  }

 private:
  const Setting* Find(std::string_view keyword) const {
    const auto found = _settings.find(keyword);
    return found == _settings.end() ? nullptr : &found->second;
  }

  const Setting& Needed(std::string_view keyword) const {
    if (!Find(keyword)) _source.Start.Refuse("the level has no \"{}\"", keyword);
    return *Find(keyword);
  }

  // As many as there are defaults.
  std::vector<int> Numbers(std::string_view keyword, int least, std::vector<int> defaults) const {
    // Defaults are returned unchecked, so they may lie below the least value, as the 0 for a
    // missing level number does.
    const Setting* setting = Find(keyword);
    if (!setting) return defaults;
    std::vector<int> numbers;
    // A word that is no number becomes one less than the least, so the check below catches it: "5
    // x" with a least of 1 gives 5 and 0 and is refused.
    for (const std::string_view word : Words(setting->Text))
      numbers.push_back(PlainText::ToInt(word).value_or(least - 1));
    // The counts are compared first because std::ranges::min must not be given an empty range.
    if (numbers.size() != defaults.size() || std::ranges::min(numbers) < least)
      setting->Where.Refuse("\"{}\" takes {} whole number(s) of at least {}", keyword, defaults.size(),
                            least);
    return numbers;
  }

  int Number(std::string_view keyword, int least, int fallback) const {
    return Numbers(keyword, least, {fallback}).front();
  }

  GoalDefinition Kind(const Place& place, std::string_view name) const {
    const std::optional<GoalDefinition> kind = _catalogue.Find(name);
    if (!kind) place.Refuse("there is no kind \"{}\"", name);
    return *kind;
  }

  // Demands a square of the given size. The board passes the width of its own first row, the
  // ground that of the board, so the two pictures cover each other cell for cell.
  static std::vector<std::vector<CellDefinition>> ReadPicture(
      const Setting& setting, std::size_t size, const decltype(Catalogue::BoardSymbols)& symbols) {
    std::vector<std::vector<CellDefinition>> cells;
    for (const Line& row : setting.Picture) {
      cells.emplace_back();
      for (const std::string_view word : Words(row.Text)) {
        const auto symbol = symbols.find(word);
        if (symbol == symbols.end()) row.Where.Refuse("there is no symbol \"{}\" for this picture", word);
        cells.back().push_back(symbol->second);
      }
      if (cells.back().size() != size)
        row.Where.Refuse("this row has {} cells, but the board is {} square", cells.back().size(), size);
    }
    // A "ground" with no rows below it is refused here too, as a picture of 0 rows.
    if (cells.size() != size)
      setting.Where.Refuse("the picture has {} rows, but {} columns", cells.size(), size);
    return cells;
  }

  void ReadBoard() {
    const Setting& board = Needed("board");
    if (board.Picture.empty()) board.Where.Refuse("the picture is missing");
    // Lines without text never become rows, so the size is at least 1 and the division is sound.
    // It rounds down: 7 cells are 80 wide each, 6 cells are 93.
    const int size = static_cast<int>(Words(board.Picture.front().Text).size());
    _level.BoardDefinition = BoardDefinition{size, BoardWidth / size};
    _level.CellDefinitions = ReadPicture(board, size, _catalogue.BoardSymbols);
    // Must come before the roots are placed, as PlaceRoot refuses through these rows.
    for (const Line& row : board.Picture) _source.Rows.push_back(row.Where);

    // From the bottom left, the first cell of an obstacle that is met is its root.
    for (int row = size - 1; row >= 0; --row)
      for (int col = 0; col < size; ++col) PlaceRoot({row, col});

    // Only the ground's id is taken over, so the objects, debuffs and roots of the board stay as
    // they are.
    if (const Setting* ground = Find("ground")) {
      const auto tiles = ReadPicture(*ground, size, _catalogue.GroundSymbols);
      for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col)
          _level.CellDefinitions[row][col].EnviromentId = tiles[row][col].EnviromentId;
    }
  }

  // Claims the cells of one obstacle, up and to the right from its bottom left. One of 2 by 2
  // cells rooted in row 5, column 2 takes rows 5 and 4 and columns 2 and 3. Cells that it claimed
  // are passed over when the scan reaches them, so a strip of 4 by 2 equal symbols becomes two
  // obstacles side by side.
  void PlaceRoot(Cell root) {
    auto& cells = _level.CellDefinitions;
    const CellDefinition first = cells[root.Row][root.Col];
    const BoardObjectDefinition& kind = _catalogue.Objects[first.BoardObjectId];
    // A single cell needs a root only when a merge beside it destroys it.
    const bool needsRoot =
        kind.Size != CellSize::One || _catalogue.Has(kind.Id, CellAbility::DestroyByMergeNearBy);
    if (first.Root || !needsRoot) return;
    for (int row = root.Row; row > root.Row - kind.Size.Height; --row) {
      for (int col = root.Col; col < root.Col + kind.Size.Width; ++col) {
        // The block can only leave the board at the top or on the right, so these two bounds are
        // enough.
        CellDefinition* cell = row >= 0 && col < std::ssize(cells) ? &cells[row][col] : nullptr;
        if (!cell || cell->Root || cell->BoardObjectId != kind.Id || cell->DebuffId != first.DebuffId)
          _source.Rows[root.Row].Refuse(
              "the {} in column {} does not fit: its symbol must fill {} by {} cells", kind.Name,
              root.Col + 1, kind.Size.Width, kind.Size.Height);
        cell->Root = root;
      }
    }
  }

  void ReadLooks() {
    const Setting* chosen = Find("shore");
    const std::string shore = chosen ? std::string(chosen->Text) : _catalogue.ShoreOf(_source.Number);
    // The names below are built from the shore, so an unknown one is refused before it can end up
    // in them.
    if (std::ranges::none_of(_catalogue.Shores, [&](const auto& entry) { return entry.second == shore; }))
      Needed("shore").Where.Refuse("there is no shore \"{}\"", shore);
    BoardDefinition& board = *_level.BoardDefinition;
    // A shore called "reef" on a board of 5 gives "reef-5", "cell-reef-odd" and "cell-reef-even".
    // CheckDesign later demands a sprite for each.
    _level.MapBgName = fmt::format("{}-{}", shore, board.BoardSize);
    board.CellOddName = fmt::format("cell-{}-odd", shore);
    board.CellEvenName = fmt::format("cell-{}-even", shore);
    for (const BoardObjectDefinition& kind : _catalogue.Objects)
      if (_catalogue.IsPebble(kind.Id)) _level.MergeItemsName.push_back(kind.SpriteName);
  }

  void ReadGoals() {
    const Setting& goals = Needed("goals");
    _source.Goals = goals.Where;
    for (const std::string_view text : PlainText::Split(goals.Text, ',')) {
      const std::vector<std::string_view> words = Words(text);
      // Anything not of the form "3 x 16" leaves the amount at 0, as does a count that is no
      // number, and one test refuses them all.
      const int amount = words.size() == 3 && words[1] == "x" ? PlainText::ToInt(words[0]).value_or(0) : 0;
      if (amount < 1) goals.Where.Refuse("goals are written like \"3 x 16, 4 x crate\"");
      _level.Goals.push_back(Kind(goals.Where, words[2]));
      _level.Goals.back().Amount = amount;
    }
  }

  void ReadRefill() {
    LevelControlData& refill = _level.LevelControlData.emplace();
    // The fields serve twice: what they hold after construction is the default, and the numbers
    // read are written back into them.
    const auto read = [this](std::string_view keyword, const std::vector<float*>& fields) {
      std::vector<int> defaults;
      for (const float* field : fields) defaults.push_back(static_cast<int>(*field));
      const std::vector<int> numbers = Numbers(keyword, 0, defaults);
      for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = static_cast<float>(numbers[i]);
    };
    read("variety", {&refill.DiffPercent});
    read("refill", {&refill.TwoPercent, &refill.ThreePercent, &refill.FourPercent});
    if (refill.DiffPercent > 100) Needed("variety").Where.Refuse("the variety is a percentage");
    // The fields are floats but hold whole numbers, and sums of this size are exact, so comparing
    // with 100 is reliable. "60 30 10" passes.
    if (refill.TwoPercent + refill.ThreePercent + refill.FourPercent != 100)
      Needed("refill").Where.Refuse("the three percentages must add up to 100");

    // Without the setting, the usual drops are cut to those below each object goal: a goal of id 5
    // removes 5 and above. Complaints about them then point to the goals.
    const Setting* drops = Find("drops");
    _source.Drops = drops ? drops->Where : _source.Goals;
    if (!drops) {
      for (const GoalDefinition& goal : _level.Goals)
        if (goal.Type == GoalType::BoardObject)
          std::erase_if(refill.RandomObjectIds, [&](int id) { return id >= goal.Id; });
      return;
    }
    refill.RandomObjectIds.clear();
    // The list stays empty. That has a meaning here, but CheckDrops does not let such a level
    // pass.
    if (drops->Text == "none") return;
    for (const std::string_view name : Words(drops->Text)) {
      const GoalDefinition kind = Kind(drops->Where, name);
      if (kind.Type != GoalType::BoardObject) drops->Where.Refuse("\"{}\" cannot drop", name);
      // Only the type is tested here; that it is a pebble is left to CheckDrops. A name written
      // twice is listed twice.
      refill.RandomObjectIds.push_back(kind.Id);
    }
  }

  void ReadMovesAndCoins() {
    // Number alone would quietly fall back to 0 moves.
    Needed("moves");
    const int moves = _level.LimitMoves = Number("moves", 1, 0);
    // With 20 moves the defaults are 6 and 5. Below 3 moves the divisions would give 0, so both
    // are held at 1 or more.
    const std::vector<int> stars = Numbers("stars", 1, {std::max(moves / 3, 1), std::max(moves / 4, 1)});
    _level.StarRewardDefinition = StarRewardDefinition{stars[0], stars[1]};

    // From 100 coins to 600, by 50 every eleven levels.
    const int usualCost = 100 + 50 * std::clamp((_source.Number - 1) / 11, 0, 10);
    // Level 12 usually costs 150, as 11 / 11 is 1; from level 111 on it stays at 600, and level 0
    // gets 100. The default reward follows this usual cost, not a cost set by hand.
    _level.Cost = Number("cost", 0, usualCost);
    _level.CoinReward = Number("reward", 0, 2 * usualCost);
    // Every tenth level pays extra: level 20 has a usual cost of 150 and so gives 1500. Level 0 is
    // left out by name, since 0 % 10 is 0 as well.
    _level.ExtraCoinReward =
        Number("extra", 0, _source.Number > 0 && _source.Number % 10 == 0 ? 10 * usualCost : 0);
  }

  const Settings& _settings;
  const Catalogue& _catalogue;
  LevelSource _source;
  // Refers into _source, so it must be declared after it.
  LevelDefinition& _level = _source.Level;
};

}  // namespace

std::vector<LevelSource> ReadLevels(std::string_view text, const std::string& fileName,
                                    const Catalogue& catalogue) {
  std::vector<LevelSource> levels;
  // The whole text is split before any level is read, so a stray line near the end is reported
  // ahead of a bad value in the first level. A text without settings gives an empty list.
  for (const Settings& settings : SplitIntoLevels(text, fileName))
    levels.push_back(LevelReader(settings, catalogue).Read());
  return levels;
}

}  // namespace pack
