#include "board_table.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <sstream>

#include "core/events/events.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "engine/render/sprite_view.h"
#include "pack/catalogue.h"
#include "pack/project_content.h"

namespace board_test {
namespace {

using namespace Core;

std::vector<std::string> RowsOf(std::string_view picture) {
  std::vector<std::string> rows(1);
  for (char c : picture) {
    if (c == '/') {
      rows.emplace_back();
    } else {
      rows.back() += c;
    }
  }
  return rows;
}

int CellsIn(const std::string& row) {
  std::istringstream words(row);
  return static_cast<int>(std::distance(std::istream_iterator<std::string>(words), {}));
}

// The rows as lines of a level's source, squared with rows of holes.
std::string AsRows(std::string_view picture) {
  std::vector<std::string> rows = RowsOf(picture);
  const int size = CellsIn(rows.front());
  std::string source;
  for (const std::string& row : rows) source += "  " + row + "\n";
  for (int row = static_cast<int>(rows.size()); row < size; ++row) {
    source += " ";
    for (int col = 0; col < size; ++col) source += " _";
    source += "\n";
  }
  return source;
}

// Each setting of `settings` on a line of its own; a picture follows its keyword.
std::string AsLines(std::string_view settings) {
  std::string lines;
  for (char c : settings)
    lines += c == '/' ? std::string("\n  ") : c == ';' ? std::string("\n") : std::string(1, c);
  return lines + "\n";
}

bool Mentions(std::string_view settings, std::string_view keyword) {
  return settings.find(keyword) != std::string_view::npos;
}

// What is left of a piece's debuff or of an obstacle: a fuse counts down its moves, timber its lives, and
// the others wear down their strength.
int Remaining(const BoardObjectData& data) {
  const DebuffDefinition* debuff = GameDataManager::GetDebuffDefinitionById(data.DebuffId);
  if (data.IsMergeObj()) return data.DebuffLifeValue;
  if (data.IsHaveAbility(CellAbility::AutoDestroy)) return data.DebuffCountDown;
  if (debuff && debuff->IsHaveAttribute(DebuffAtts::IsDestroyNearBy)) return data.DebuffLifeValue;
  return data.Value;
}

// A record as a picture shows it: its kind and the kind of debuff that it carries, and what is left.
auto KindOf(const BoardObjectData& data) {
  const DebuffDefinition* debuff = GameDataManager::GetDebuffDefinitionById(data.DebuffId);
  return std::tuple(data.ObjId, debuff ? debuff->Ability : CellAbility{},
                    debuff ? debuff->Attributes : DebuffAtts{});
}
using Looks = std::pair<decltype(KindOf(BoardObjectData{})), int>;

// The legend's symbols by the looks of the records that they make.
const std::map<Looks, std::string>& SymbolsByLooks() {
  static const auto symbols = [] {
    std::map<Looks, std::string> symbols;
    for (const auto& [symbol, cell] : pack::Catalogue::Load(pack::ProjectContentFolder()).BoardSymbols) {
      const BoardObjectData data(cell);
      symbols.emplace(Looks{KindOf(data), Remaining(data)}, symbol);
    }
    return symbols;
  }();
  return symbols;
}

template <class Cells>
std::string Join(int size, int rows, Cells symbolAt) {
  std::string picture;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < size; ++col)
      picture += (col > 0 ? " " : row > 0 ? " / " : "") + symbolAt(row, col);
  return picture;
}

}  // namespace

std::string SymbolOf(const BoardObjectData& data) {
  if (!data.IsMergeObj() && data.IsHaveAbility(CellAbility::Merge)) return ".";
  const Looks looks{KindOf(data), Remaining(data)};
  if (const auto found = SymbolsByLooks().find(looks); found != SymbolsByLooks().end()) return found->second;
  // Worn further than the legend draws it, such as a fuse of one move: the kind's letters and what is left.
  const auto sameKind = SymbolsByLooks().lower_bound({looks.first, INT_MIN});
  if (sameKind != SymbolsByLooks().end() && sameKind->first.first == looks.first) {
    const std::string& symbol = sameKind->second;
    return symbol.substr(0, symbol.find_last_not_of("0123456789") + 1) + std::to_string(looks.second);
  }
  const BoardObjectDefinition* kind = GameDataManager::GetBoardObjById(data.ObjId);
  return "?" + (kind ? kind->Name : std::to_string(data.ObjId));
}

std::string SpriteName(const engine::SpriteView& view) { return view.Sprite ? view.Sprite->Name : ""; }

BoardTable::BoardTable(int width, int height) {
  scene::GameOptions options;
  options.App.Width = width;
  options.App.Height = height;
  _driver = std::make_unique<playtest::Driver>(options, playtest::ReturningPlayer(1));
  GameDirector::Events().AddEventHandler(&BoardTable::Record);
  _driver->Settle();
}

void BoardTable::Record(const BoardActionEvent& event) {
  _posted.push_back(event.Type);
  _postedQueries.push_back(event.QueryStr);
}

int BoardTable::Posted(BoardAction action) const {
  return static_cast<int>(std::count(_posted.begin(), _posted.end(), action));
}

std::vector<std::string> BoardTable::PostedQueries(BoardAction action) const {
  std::vector<std::string> queries;
  for (std::size_t i = 0; i < _posted.size(); ++i)
    if (_posted[i] == action) queries.push_back(_postedQueries[i]);
  return queries;
}

BoardTable::~BoardTable() = default;

BoardController& BoardTable::Play(std::string_view picture, std::string_view settings,
                                  const std::function<void(LevelDefinition&)>& adjust) {
  std::string source;
  if (!Mentions(settings, "goals")) source += "goals 1 x 2048\n";
  if (!Mentions(settings, "moves")) source += "moves 99\n";
  if (!Mentions(settings, "drops")) source += "drops none\n";
  source += AsLines(settings) + "board\n" + AsRows(picture);

  // Every level gets a number of its own, so that no stored copy of an earlier one can stand in for it.
  _rows = static_cast<int>(RowsOf(picture).size());
  const int level = 1000 + ++_levels;
  _posted.clear();
  _postedQueries.clear();
  LevelDefinition definition = pack::ParseLevel(source);
  if (adjust) adjust(definition);
  pack::WriteLevelFile(_driver->DataFolder(), {{level, std::move(definition)}});
  _driver->Play(level);
  _driver->Settle();
  return Board();
}

void BoardTable::Swipe(BoardMove move) {
  _posted.clear();
  _postedQueries.clear();
  Post(BoardAction::Move, {Query::Pair("deltaRow", move.DeltaRow), Query::Pair("deltaCol", move.DeltaCol)});
  _driver->Settle();
}

std::string BoardTable::Picture() const {
  const BoardController& board = Board();
  return Join(board.BoardSize(), _rows,
              [&board](int row, int col) { return SymbolOf(board.GetBoardObjectAt(row, col).Data()); });
}

std::string BoardTable::Ground() const {
  const BoardController& board = Board();
  return Join(board.BoardSize(), _rows, [&board](int row, int col) -> std::string {
    const EnviromentObj& ground = board.GetEnviromentObjAt(row, col);
    const EnviromentDefinition* kind = GameDataManager::GetEnviromentDefinitionById(ground.Id());
    if (ground.IsEmpty() || !kind) return ".";
    return kind->Name.substr(0, 1) + std::to_string(ground.LifeValue());
  });
}

void PlayEach(BoardTable& table, std::initializer_list<SwipeCase> cases) {
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.Why);
    table.Play(c.Before, c.Settings);
    table.Swipe(c.Move);
    EXPECT_EQ(table.Picture(), c.After);
  }
}

BoardController& BoardTable::Board() const {
  return Require(playtest::Driver::Board(), "the board of the level being played");
}

}  // namespace board_test
