/*
 * Holds the named numbers in a map that is filled from the file when the Store is made. Lookups
 * are answered from the map alone, while SetInt changes the map first and then writes all of it to
 * the file.
 */
#include "engine/store/preferences.h"

#include "engine/platform/folders.h"
#include "engine/platform/log.h"
#include "engine/scene/per_run.h"
#include "engine/store/keyed_save_file.h"

namespace engine::Preferences {
namespace {

struct Store {
  Store() {
    try {
      // Keys are read one by one, so those that came before an unreadable value stay in Values.
      if (const auto file = KeyedSaveFile::Open(Path))
        for (const std::string& key : file->Keys()) Values[key] = file->Find(key)->ReadInt();
    } catch (const StoreError& failure) {
      // The next save would write over it, so it is kept under another name.
      Log::Error("Cannot read " + Path + ": " + failure.what());
      Log::Guard("setting the preferences aside",
                 [&] { Log::Alert("It is kept as " + Files::SetAside(Path)); });
    }
  }

  // Declared before Values and set before the constructor's body runs, which already needs it.
  const std::string Path = Folders::Writable() + "/" + FileName;
  std::map<std::string, int> Values;
};

}  // namespace

bool HasKey(const std::string& key) { return PerRun<Store>().Values.contains(key); }

int GetInt(const std::string& key, int fallback) {
  // at does not insert, so asking for a missing name never adds it to what is saved.
  return HasKey(key) ? PerRun<Store>().Values.at(key) : fallback;
}

void SetInt(const std::string& key, int value) {
  Store& store = PerRun<Store>();
  store.Values[key] = value;
  std::vector<KeyedSaveFile::Entry> entries;
  // The map orders the entries by name, whatever order they were set in.
  for (const auto& [name, number] : store.Values) entries.push_back({name, ToStoredText(number)});
  Log::Guard("saving the preferences", [&] { Files::Write(store.Path, KeyedSaveFile::Encode(entries)); });
}

}  // namespace engine::Preferences
