/*
 * Reads the content sheets into one Catalogue, checking each row as it comes, and answers lookups
 * on the result. Objects, debuffs and grounds each have a list in which a kind's id is its index,
 * and they share one map of names. The legend finds its kinds through that map, so its sheet comes
 * after those three. With assets given, the sprites and templates that the rows name are checked
 * too; without them only the sheets are.
 */
#include "pack/catalogue.h"

#include <algorithm>
#include <cctype>

#include "data/tables/sheet_formats.h"
#include "engine/store/plain_text.h"

namespace pack {
namespace {

using namespace Core;

// Reads one cell that holds several names. An unknown name rejects the row, and so does an empty
// cell.
template <FlagSet T>
std::vector<T> ReadFlags(CsvRow& row) {
  std::vector<T> flags;
  for (const std::string_view name : Words(row.Word())) {
    const std::optional<T> flag = EnumNamed<T>(name);
    if (!flag) row.Reject("names of " + NamesOf(T{}).TypeName);
    flags.push_back(*flag);
  }
  if (flags.empty()) row.Reject("names of " + NamesOf(T{}).TypeName);
  return flags;
}

// The cast to unsigned char is needed because tolower is undefined for negative values.
std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Good for one Read, which moves the finished catalogue out.
class CatalogueReader {
 public:
  explicit CatalogueReader(const Assets* assets) : _assets(assets) {}

  Catalogue Read(const std::string& folder) {
    ReadFile(folder + "/definitions/board_objects.csv", &CatalogueReader::ReadObject);
    ReadFile(folder + "/definitions/debuffs.csv", &CatalogueReader::ReadDebuff);
    ReadFile(folder + "/tables/EnviromentDefinitions.csv", &CatalogueReader::ReadGround);
    ReadFile(folder + "/definitions/legend.csv", &CatalogueReader::ReadSymbol);
    ReadFile(folder + "/definitions/shores.csv", &CatalogueReader::ReadShore);
    return std::move(_read);
  }

 private:
  // Hands each row to the given member function. A sheet without rows is refused, which also means
  // that a loaded catalogue has at least one shore.
  void ReadFile(const std::string& path, void (CatalogueReader::*readRow)(CsvRow&, const Place&)) {
    bool hasRows = false;
    ForEachRow(path, [&](CsvRow& row, const Place& place) {
      (this->*readRow)(row, place);
      hasRows = true;
    });
    if (!hasRows) Place{path}.Refuse("the sheet has no rows");
  }

  template <class Kind>
  void Add(std::vector<Kind>& list, const Kind& kind, GoalType type, const std::string& name,
           const Place& place) {
    // Other methods index the lists by id, so an id must equal the position at which its kind is
    // about to be added.
    if (kind.Id != std::ssize(list)) place.Refuse("ids count up from 0, so this one must be {}", list.size());
    // A ground cannot take the name of an object or a debuff, as emplace fails for a name that is
    // already there.
    if (!_read.Names.emplace(name, GoalDefinition{type, kind.Id, 1}).second)
      place.Refuse("the name \"{}\" is taken", name);
    list.push_back(kind);
  }

  void ReadObject(CsvRow& row, const Place& place) {
    BoardObjectDefinition kind;
    kind.Id = row.Int();
    kind.Name = row.Word();
    kind.Value = row.Int();
    // Braces evaluate from left to right, so the two columns are read in their order.
    kind.Size = {row.Int(), row.Int()};
    kind.PrefabName = row.Word();
    kind.SpriteName = row.Word();
    kind.SelfDestroyFx = row.Word();
    kind.Abilities = ReadFlags<CellAbility>(row);
    if (kind.Size.Width < 1 || kind.Size.Height < 1) place.Refuse("a kind covers at least one cell");
    // The kind must be in the list before the checks below, as IsPebble and Has look it up there.
    // A pebble with id 3 must have the value 1 << 3 = 8; ids above 30 are refused before the shift
    // could overflow an int.
    Add(_read.Objects, kind, GoalType::BoardObject, kind.Name, place);

    // The board finds a pebble's sprite by its value and its successor by its place in the list.
    if (_read.IsPebble(kind.Id) && (kind.Id > 30 || kind.Value != 1 << kind.Id))
      place.Refuse("pebbles follow the empty kind and double from 2");
    if (!_assets) return;
    _assets->RequireTemplate(place, kind.PrefabName);
    if (!kind.SelfDestroyFx.empty()) _assets->RequireTemplate(place, kind.SelfDestroyFx);
    if (_read.IsPebble(kind.Id)) _assets->RequireSprite(place, "BoardObjects", kind.SpriteName);
    // For a breakable kind the value serves as its life: 3 asks for the sprites ending in -1, -2
    // and -3.
    if (_read.Has(kind.Id, CellAbility::Breakable))
      _assets->RequireWearSprites(place, "Obstacles", kind.SpriteName, kind.Value);
  }

  void ReadDebuff(CsvRow& row, const Place& place) {
    DebuffDefinition kind;
    kind.Id = row.Int();
    const std::string name(row.Word());
    kind.Ability = ReadEnum<CellAbility>(row);
    kind.Attributes = {};
    for (const DebuffAtts attribute : ReadFlags<DebuffAtts>(row)) kind.Attributes |= attribute;
    kind.LifeValue = row.Int();
    kind.CountDownValue = row.Int();
    Add(_read.Debuffs, kind, GoalType::DebuffFx, name, place);
  }

  void ReadGround(CsvRow& row, const Place& place) {
    EnviromentDefinition kind;
    ReadRow(row, kind, nullptr);
    Add(_read.Grounds, kind, GoalType::Enviroment, kind.Name, place);
    if (!_assets) return;
    _assets->RequireTemplate(place, kind.PrefabName);
    // A ground without life needs no wear sprites, and its model is not looked at.
    if (kind.LifeValue < 1) return;
    // The model "Obstacles/ice" with a life of 2 asks for "ice-1" and "ice-2" in the atlas
    // Obstacles.
    const std::vector<std::string_view> model = PlainText::Split(kind.Model, '/');
    if (model.size() != 2) place.Refuse("the model should be <atlas>/<sprite>");
    _assets->RequireWearSprites(place, std::string(model[0]), std::string(model[1]), kind.LifeValue);
  }

  // -1 for an empty cell.
  int ReadKind(CsvRow& row, GoalType type) const {
    const std::string_view name = row.Word();
    if (name.empty()) return -1;
    const std::optional<GoalDefinition> kind = _read.Find(name);
    // A known name is refused as well if it belongs to another type, such as a debuff in the
    // object column.
    if (!kind || kind->Type != type) row.Reject("the name of a " + Core::NameOf(type) + " kind");
    return kind->Id;
  }

  // A row with an object adds one board symbol, and one with a ground adds a ground symbol; a row
  // with both adds the same symbol to both maps. With neither, the symbol is a suffix for all
  // pebbles: "x" gives "2x", "4x" and so on, each with the row's debuff.
  void ReadSymbol(CsvRow& row, const Place& place) {
    const std::string symbol(row.Word());
    row.BeginOptionalColumns();
    const int object = ReadKind(row, GoalType::BoardObject);
    // An empty debuff cell becomes id 0, which AddObjectSymbol treats as no debuff.
    const int debuff = std::max(ReadKind(row, GoalType::DebuffFx), 0);
    const int ground = ReadKind(row, GoalType::Enviroment);
    if (ground >= 0) AddSymbol(_read.GroundSymbols, symbol, {.EnviromentId = ground}, place);
    if (object >= 0) return AddObjectSymbol(symbol, object, debuff, place);
    if (ground >= 0) return;
    for (const BoardObjectDefinition& kind : _read.Objects)
      if (_read.IsPebble(kind.Id))
        AddObjectSymbol(std::to_string(kind.Value) + symbol, kind.Id, debuff, place);
  }

  // Both ids must be valid indexes, as neither is checked here. A debuff on a pebble is drawn with
  // sprites named after the debuff's ability, shared by all pebbles; on any other object it needs
  // wear sprites of that object. Either way the debuff's life sets how many.
  void AddObjectSymbol(const std::string& symbol, int object, int debuffId, const Place& place) {
    const BoardObjectDefinition& kind = _read.Objects[object];
    const CellType type = kind.PrefabName == "InVisibleCellObject" ? CellType::Invisible : CellType::Empty;
    AddSymbol(_read.BoardSymbols, symbol, {type, object, debuffId}, place);

    if (!_assets || debuffId == 0) return;
    const DebuffDefinition& debuff = _read.Debuffs[debuffId];
    if (_read.IsPebble(object))
      _assets->RequireWearSprites(place, "Status", "status-" + LowerCase(Core::NameOf(debuff.Ability)),
                                  debuff.LifeValue);
    else
      _assets->RequireWearSprites(place, "Obstacles", kind.SpriteName, debuff.LifeValue);
  }

  static void AddSymbol(decltype(Catalogue::BoardSymbols)& symbols, const std::string& symbol,
                        const CellDefinition& cell, const Place& place) {
    // Board and ground symbols are kept in separate maps, so a clash counts only within one of
    // them.
    if (!symbols.emplace(symbol, cell).second) place.Refuse("the symbol \"{}\" is taken", symbol);
  }

  void ReadShore(CsvRow& row, const Place& place) {
    // Read in a statement of its own, so that the name column is taken before the level.
    const std::string name(row.Word());
    if (!_read.Shores.emplace(row.Int(), name).second) place.Refuse("another shore begins at that level");
  }

  const Assets* _assets;
  Catalogue _read;
};

}  // namespace

Catalogue Catalogue::Load(const std::string& contentFolder, const Assets* assets) {
  return CatalogueReader(assets).Read(contentFolder);
}

// Like Has, this throws std::out_of_range for an id outside the list of objects.
bool Catalogue::IsPebble(int id) const { return Has(id, CellAbility::Merge) && Objects.at(id).Value > 0; }

bool Catalogue::Has(int id, CellAbility abilities) const {
  return HasFlags(Objects.at(id).GetAbilitiesInBit(), abilities);
}

// Relies on NameOf giving an empty string for a goal that no name leads to.
bool Catalogue::HasKind(GoalType type, int id) const { return !NameOf({type, id}).empty(); }

std::optional<GoalDefinition> Catalogue::Find(std::string_view name) const {
  const auto found = Names.find(name);
  return found == Names.end() ? std::nullopt : std::optional(found->second);
}

// The map runs from name to kind, so this direction has to search through all entries.
std::string Catalogue::NameOf(const GoalDefinition& goal) const {
  for (const auto& [name, kind] : Names)
    if (kind == goal) return name;
  return {};
}

// Finds the first shore that begins after the level and steps back one. With shores beginning at 1
// and 20, level 19 gets the first and level 20 the second; a level before them all gets the first.
// There must be at least one shore, and the reference lasts only as long as its entry in the
// catalogue.
const std::string& Catalogue::ShoreOf(int level) const {
  const auto next = Shores.upper_bound(level);
  return (next == Shores.begin() ? next : std::prev(next))->second;
}

}  // namespace pack
