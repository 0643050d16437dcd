/*
 * Builds every packed file in memory and writes them only when all checks have passed.
 * PackDataFiles loads the catalogue, has ReadCampaign read and check the levels, and encodes the
 * result; ReadManifest then matches those files against the manifest's sheet. Pack writes each
 * file twice, once for the data server and once for the shipped game, with the manifest at the
 * end.
 */
#include "pack/packer.h"

#include <algorithm>
#include <filesystem>

#include "core/build_args.h"
#include "data/storage/data_files.h"
#include "data/storage/stored_layouts.h"
#include "engine/store/keyed_save_file.h"
#include "pack/level_design.h"
#include "pack/sheet_checks.h"

namespace pack {
namespace {

using namespace Core;

// The bytes of each file, by its path in the game.
using PackedFiles = std::map<std::string, std::string>;

template <class T>
std::string EncodeKey(const std::string& key, const T& value) {
  return KeyedSaveFile::Encode({{key, ToStoredText(value)}});
}

// The path below the server's address as the manifest has it. The game adds the data version.
std::string ServerPath(const std::string& path) {
  return fmt::format("{}/Data/{}", BuildArgs::ReplaceString, path);
}

std::vector<LevelSource> ReadCampaign(const std::string& folder, const Catalogue& catalogue,
                                      const Assets& assets) {
  // A directory is listed in no particular order. The set sorts the paths, so that each run reads
  // the files alike and reports the same error first.
  std::set<std::filesystem::path> paths;
  for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder))
    if (path.extension() == ".levels") paths.insert(path);

  std::vector<LevelSource> levels;
  for (const std::filesystem::path& path : paths)
    std::ranges::move(ReadLevels(Files::Read(path), path, catalogue), std::back_inserter(levels));
  if (levels.empty()) Place{folder}.Refuse("there are no levels");

  // Stable, so that of two levels with the same number the one read later is refused.
  std::ranges::stable_sort(levels, {}, &LevelSource::Number);
  int expected = 0;
  for (const LevelSource& source : levels) {
    // Tested before the count, which would otherwise report a level without a number as a
    // duplicate.
    if (source.Number == 0) source.Start.Refuse("a level begins with \"level\" and its number");
    // The count goes up exactly once per level, inside this condition, and the next test relies on
    // it. Levels 1, 2, 2 fail at the third, as 2 is below 3; levels 1, 2, 4 fail there because 4
    // is above 3.
    if (source.Number < ++expected) source.Start.Refuse("there is a level {} already", source.Number);
    // Play would never get past a gap.
    if (source.Number > expected) source.Start.Refuse("level {} is missing before this one", expected);
    CheckDesign(source, catalogue, assets);
  }
  return levels;
}

PackedFiles PackDataFiles(const std::string& contentFolder, const Assets& assets) {
  const Catalogue catalogue = Catalogue::Load(contentFolder, &assets);
  const std::vector<LevelSource> sources = ReadCampaign(contentFolder + "/levels", catalogue, assets);
  CheckSheets(contentFolder, sources, catalogue, assets);

  std::map<int, LevelDefinition> levels;
  // ReadCampaign has made sure that the numbers are unique, so no level overwrites another.
  for (const LevelSource& source : sources) levels[source.Number] = source.Level;
  const DataFiles::GameFiles& game = DataFiles::Game();
  PackedFiles files{{game.Levels.Path, EncodeLevels(levels)},
                    {game.BoardObjects.Path, EncodeKey(game.BoardObjects.Key, catalogue.Objects)},
                    {game.Debuffs.Path, EncodeKey(game.Debuffs.Key, catalogue.Debuffs)}};
  // Sheets are taken over byte for byte and not encoded like the files above.
  game.ForEachSheet(
      [&](const auto& sheet) { files[sheet.Path] = Files::Read(SheetSource(contentFolder, sheet.Path)); });
  return files;
}

MainConfigs ReadManifest(const Job& job, const PackedFiles& files) {
  const auto entry = [&job](const std::string& path, int version) {
    const std::string& address = job.ServerAddress;
    const std::string url =
        address.empty() ? "" : address + (address.ends_with('/') ? "" : "/") + ServerPath(path);
    return ConfigItem{std::filesystem::path(path).stem(), version, url, path};
  };
  // The manifest describes itself in its first entry, with version 1, and is not expected in the
  // sheet.
  MainConfigs manifest{entry(DataFiles::Game().MainConfig.Path, 1)};

  const std::string source = job.ContentFolder + "/definitions/manifest.csv";
  // A copy from which each listed path is crossed off. An unknown path and a second listing both
  // find nothing to erase, and what is left at the end was forgotten.
  PackedFiles unlisted = files;
  ForEachRow(source, [&](CsvRow& row, const Place& place) {
    const std::string path(row.Word());
    if (unlisted.erase(path) == 0) place.Refuse("\"{}\" is no data file, or is listed twice", path);
    manifest.ConfigFiles.push_back(entry(path, row.Int()));
  });
  if (!unlisted.empty()) Place{source}.Refuse("\"{}\" is not listed", unlisted.begin()->first);
  return manifest;
}

void Write(const Job& job, const std::string& path, const std::string& bytes) {
  // The manifest keeps the path as ServerPath gives it; the copy on disk goes where
  // GetDataLinkForEnvVersion resolves it to.
  Files::Write(job.ServerFolder + "/" + BuildArgs::GetDataLinkForEnvVersion(ServerPath(path)), bytes);
  Files::Write(job.ShippedFolder + (path.ends_with(".csv") ? "/Streaming/" : "/Resources/") + path, bytes);
}

}  // namespace

void Pack(const Job& job, const Assets& assets) {
  const PackedFiles files = PackDataFiles(job.ContentFolder, assets);
  // Still before the first write, so a faulty manifest leaves both folders untouched.
  const MainConfigs manifest = ReadManifest(job, files);
  for (const auto& [path, bytes] : files) Write(job, path, bytes);
  const auto& main = DataFiles::Game().MainConfig;
  Write(job, main.Path, EncodeKey(main.Key, manifest));
}

std::string EncodeLevels(const std::map<int, LevelDefinition>& levels) {
  std::vector<KeyedSaveFile::Entry> entries;
  // The map is ordered by number, so level 10 follows level 9 and not level 1, as it would if the
  // keys were sorted as text.
  for (const auto& [number, level] : levels) entries.push_back({std::to_string(number), ToStoredText(level)});
  return KeyedSaveFile::Encode(entries);
}

}  // namespace pack
