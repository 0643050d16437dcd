/*
 * Keeps one parsed copy of each save file and changes a file by writing it out whole. Open takes a
 * stamp of the file on disk and hands out the shared, unchanging copy while the stamp matches, or
 * parses anew. Keys and Find then answer from that copy alone. SaveEntry starts from Open too, so
 * a file that cannot be parsed throws before anything is overwritten, and it drops the remembered
 * copy before it writes.
 */
#include "engine/store/keyed_save_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>

#include "engine/scene/per_run.h"
#include "engine/store/record_digest.h"

namespace engine {
namespace {

// Differs whenever a file has been replaced or written to.
using Stamp = std::array<std::int64_t, 4>;

// Anything but a regular file, such as a folder, counts as no file. Inode, size and change time
// together show a replacement even when the new file has the same length.
std::optional<Stamp> StampOf(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return Stamp{static_cast<std::int64_t>(status.st_ino), status.st_size, status.st_ctim.tv_sec,
               status.st_ctim.tv_nsec};
}

struct ParsedFile {
  Stamp When{};
  // One of the two. A damaged file is remembered too, or every lookup would parse it again.
  std::shared_ptr<const KeyedSaveFile> File;
  std::string Fault;
};

struct ParsedFiles : std::map<std::string, ParsedFile> {};

// The stamp was taken before the text is read. A file that changes in between is thus remembered
// under its older stamp, and the next Open parses it again.
ParsedFile Parse(const std::string& path, const Stamp& stamp) {
  const std::string text = Files::Read(path);
  try {
    return {stamp, std::make_shared<const KeyedSaveFile>(text)};
  } catch (const StoreError& failure) {
    return {stamp, nullptr, failure.what()};
  }
}

}  // namespace

KeyedSaveFile::KeyedSaveFile(std::string_view text) : _document(text) {
  const PropertyReader root = _document.Root();
  // The readers point into the tree that _document holds, so they last as long as this object.
  for (std::size_t i = 0; i < root.PropertyCount(); ++i)
    _values.emplace(root.PropertyName(i), root.PropertyValue(i));
}

std::shared_ptr<const KeyedSaveFile> KeyedSaveFile::Open(const std::string& path) {
  const std::optional<Stamp> stamp = StampOf(path);
  if (!stamp) return nullptr;
  ParsedFile& parsed = PerRun<ParsedFiles>()[path];
  // A path met for the first time has a stamp of zeros, which differs from a real file's, so it is
  // parsed here.
  if (parsed.When != *stamp) parsed = Parse(path, *stamp);
  if (!parsed.File) throw StoreError(parsed.Fault);
  return parsed.File;
}

void KeyedSaveFile::SaveEntry(const Entry& entry, const std::string& path, Files::Sync sync) {
  std::vector<Entry> entries;
  // The other entries are taken from _values and not through Find, so their text, digests
  // included, is carried over without being checked.
  if (const auto file = Open(path))
    for (const std::string& key : file->Keys()) entries.push_back({key, file->_values.at(key).Text()});

  const Entry sealed{entry.Key, RecordDigest::Add(entry.Text)};
  if (const auto same = std::ranges::find(entries, entry.Key, &Entry::Key); same != entries.end())
    *same = sealed;
  else
    entries.push_back(sealed);

  Forget(path);
  Files::Write(path, Encode(entries), sync);
}

void KeyedSaveFile::Forget(const std::string& path) { PerRun<ParsedFiles>().erase(path); }

// The entries a:1 and b:2 become an opening brace, the lines "a":1, and "b":2, and a closing
// brace. Comparing addresses tells the first entry, which takes no comma before it. Without
// entries the result is still a valid, empty object.
std::string KeyedSaveFile::Encode(const std::vector<Entry>& entries) {
  std::string text = "{";
  for (const Entry& entry : entries)
    text += (&entry == entries.data() ? "\n" : ",\n") + ToStoredText(entry.Key) + ":" + entry.Text;
  return text + "\n}\n";
}

std::vector<std::string> KeyedSaveFile::Keys() const {
  const PropertyReader root = _document.Root();
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < root.PropertyCount(); ++i) keys.push_back(root.PropertyName(i));
  return keys;
}

std::optional<PropertyReader> KeyedSaveFile::Find(const std::string& key) const {
  const auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  RecordDigest::Check(found->second);
  return found->second;
}

}  // namespace engine
