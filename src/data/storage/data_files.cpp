/*
 * Decides whether given bytes can serve as the data file of a given path, and logs files that
 * could not be read. FindFault looks the path up among the known keyed files and sheets, and the
 * type of the entry found selects the Check overload. Those checks signal a fault by throwing a
 * StoreError, which FindFault turns into a text for its caller.
 */
#include "data/storage/data_files.h"

#include <algorithm>
#include <set>

#include "data/definitions/content_checks.h"
#include "data/storage/stored_layouts.h"
#include "data/storage/trial_copy.h"
#include "data/tables/sheet_formats.h"
#include "engine/platform/log.h"
#include "engine/store/keyed_save_file.h"
#include "engine/store/preferences.h"

namespace Core::DataFiles {
namespace {

// A type of its own, so that PerRun<ReportedFaults> stands for this set and not for just any set
// of strings.
struct ReportedFaults : std::set<std::string> {};

template <class T>
T ReadKey(const KeyedSaveFile& file, const std::string& key) {
  std::optional<T> value = file.Load<T>(key);
  if (!value) throw StoreError("nothing is stored under \"" + key + "\"");
  return std::move(*value);
}

void Check(const KeyedFile<MainConfigs>& manifest, std::string_view bytes) {
  // The value is dropped: that it can be read is the whole check.
  ReadKey<MainConfigs>(KeyedSaveFile(bytes), manifest.Key);
}

template <class Kind>
void Check(const KeyedFile<std::vector<Kind>>& kinds, std::string_view bytes) {
  CheckKinds(ReadKey<std::vector<Kind>>(KeyedSaveFile(bytes), kinds.Key));
}

void Check(const KeyedFile<LevelDefinition>&, std::string_view bytes) {
  // Whether a level can be played depends on files that may still be on their way; its lookup decides that.
  const KeyedSaveFile file(bytes);
  // One entry that is empty or cannot be read refuses the whole level file.
  for (const std::string& key : file.Keys()) ReadKey<LevelDefinition>(file, key);
}

template <class Record>
void Check(const Sheet<Record>&, std::string_view text) {
  if (!HasColumnsOf<Record>(text)) throw StoreError("its second line does not name the sheet's columns");
  // Only the number of rows matters here, so the lookup passed in answers null for every name.
  const bool isEmpty = ReadSheet<Record>(text, [](std::string_view) { return nullptr; }).empty();
  if (isEmpty && SheetFormat<Record>::NeedsRows) throw StoreError("it has no rows");
}

}  // namespace

const GameFiles& Game() {
  // Built on the first call, so it is ready for other static objects whatever order they are
  // initialised in.
  static const GameFiles files;
  return files;
}

std::optional<std::string> FindFault(const std::string& path, std::string_view bytes) {
  try {
    bool isKnown = false;
    const auto checkIfAt = [&](const auto& file) {
      if (file.Path != path) return;
      isKnown = true;
      Check(file, bytes);
    };
    Game().ForEachKeyedFile(checkIfAt);
    Game().ForEachSheet(checkIfAt);
    // Of a keyed file that this build does not know, the syntax is all that can be checked.
    if (!isKnown && path.ends_with(".bytes")) KeyedSaveFile{bytes};
    // Also the answer for an unknown path with another ending, whose bytes are not looked at.
    return std::nullopt;
  } catch (const StoreError& failure) {
    return failure.what();
  }
}

std::vector<std::string> PlayerFileNames() {
  return {GameConst::LocalDataFileName, GameConst::UserTrackingInfoFile, Preferences::FileName};
}

bool IsPlayerFile(std::string_view path) {
  // Compares beginnings, so a name such as "save.dat" also covers "save.dat.tmp".
  return std::ranges::any_of(PlayerFileNames(),
                             [path](const std::string& name) { return path.starts_with(name); });
}

void ReportUnreadable(const std::string& fullPath, const std::string& reason) {
  // During a trial nothing is logged or remembered, so the same fault can still be reported
  // afterwards.
  if (TrialCopy::IsUnderWay()) return;
  const std::string message = "Cannot read " + fullPath + ": " + reason;
  // The insertion succeeds only for a new message, so a repeated fault is logged once, while
  // another reason for the same file is logged again.
  if (PerRun<ReportedFaults>().insert(message).second) engine::Log::Error(message);
}

}  // namespace Core::DataFiles
