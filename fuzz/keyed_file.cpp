// Reads any bytes as a keyed file, and every value in it as each record that the game stores in one.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/game_const.h"
#include "data/definitions/content_checks.h"
#include "data/storage/data_files.h"
#include "data/storage/stored_layouts.h"
#include "engine/store/keyed_save_file.h"

namespace {

using namespace Core;

// A value that reads as a record must write out a text that reads back as the same record.
template <class T>
void ReadAs(PropertyReader value) {
  try {
    const std::optional<T> record = ReadStored<T>(value);
    if (!record) return;
    const std::string text = ToStoredText(*record);
    const StoredDocument again(text);
    if (ToStoredText(ReadStored<T>(again.Root()).value()) != text) std::abort();
    if constexpr (std::is_same_v<T, LevelDefinition>) CheckLevel(*record, [](GoalType, int) { return true; });
  } catch (const StoreError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  DataFiles::Game().ForEachKeyedFile([bytes](const auto& file) { DataFiles::FindFault(file.Path, bytes); });
  DataFiles::FindFault(GameConst::LocalDataFileName, bytes);

  try {
    const KeyedSaveFile file(bytes);
    // Saving another key writes every value back as its text; the file must stay readable and keep its keys.
    std::vector<KeyedSaveFile::Entry> entries;
    for (const std::string& key : file.Keys()) entries.push_back({key, file.Find(key)->Text()});
    const KeyedSaveFile saved(KeyedSaveFile::Encode(entries));
    if (saved.Keys() != file.Keys()) std::abort();
    for (const KeyedSaveFile::Entry& entry : entries)
      if (saved.Find(entry.Key)->Text() != entry.Text) std::abort();

    for (const std::string& key : file.Keys()) {
      const PropertyReader value = *file.Find(key);
      ReadAs<LevelDefinition>(value);
      ReadAs<UserLocalData>(value);
      ReadAs<MainConfigs>(value);
      ReadAs<std::vector<BoardObjectDefinition>>(value);
      ReadAs<std::vector<DebuffDefinition>>(value);
    }
  } catch (const StoreError&) {
  }
  return 0;
}
