/*
 * Keeps a JSON array of local paths on disk and answers from it which files still have to be
 * fetched. Note rebuilds the list from two manifests, Due filters the newest manifest by it, and
 * the function that Striker returns takes one path out again. The three read the file afresh, so
 * they share no list in memory.
 */
#include "services/pending_downloads.h"

#include <algorithm>
#include <set>

#include "data/storage/file_utilities.h"
#include "engine/store/files.h"

namespace Core::PendingDownloads {
namespace {

using Paths = std::set<std::string>;

std::string FullPath() { return FileUtilities::GetWritablePath(FileName); }

// None when the note is damaged, and so any file may be out of date.
std::optional<Paths> Read(const std::string& note = FullPath()) {
  // A missing note means that nothing is pending, which differs from a damaged one: Write removes
  // the file when the list is empty.
  if (!Files::Exists(note)) return Paths{};
  const auto list = FileUtilities::JSONSerializer.TryMap<std::vector<std::string>>(Files::Read(note));
  if (!list) return std::nullopt;
  return Paths(list->begin(), list->end());
}

void Write(const Paths& paths, const std::string& note = FullPath()) {
  if (paths.empty())
    Files::Remove(note);
  else
    Files::Write(note, FileUtilities::JSONSerializer.ToJson(std::vector(paths.begin(), paths.end())));
}

void StrikeFrom(const std::string& note, const std::string& localPath) {
  // A damaged note stays as it is, since a list written here would hide that any file may be out
  // of date.
  if (std::optional<Paths> noted = Read(note); noted && noted->erase(localPath) > 0) Write(*noted, note);
}

bool IsNoted(const std::optional<Paths>& noted, const ConfigItem& item) {
  return !noted || noted->contains(item.LocalPath);
}

}  // namespace

void Note(const MainConfigs& current, const MainConfigs& newest) {
  const std::optional<Paths> noted = Read();
  Paths pending;
  for (const ConfigItem& item : current.GetDownloadItems(newest)) pending.insert(item.LocalPath);
  // Entries pair up by position. With 3 current files and 5 in the newest manifest, indexes 3 and
  // 4 are noted whatever the old note says.
  for (std::size_t i = 0; i < newest.ConfigFiles.size(); ++i) {
    const ConfigItem& item = newest.ConfigFiles[i];
    if (i >= current.ConfigFiles.size() || IsNoted(noted, item)) pending.insert(item.LocalPath);
  }
  Write(pending);
}

std::vector<ConfigItem> Due(const MainConfigs& current, const MainConfigs& newest) {
  const std::optional<Paths> noted = Read();
  std::vector<ConfigItem> due;
  for (std::size_t i = 0; i < std::min(current.ConfigFiles.size(), newest.ConfigFiles.size()); ++i)
    if (IsNoted(noted, newest.ConfigFiles[i])) due.push_back(newest.ConfigFiles[i]);
  return due;
}

std::function<void()> Striker(const std::string& localPath) {
  // The full path is worked out now and kept, so the later call does not have to ask for the
  // writable folder.
  return [note = FullPath(), localPath] { StrikeFrom(note, localPath); };
}

}  // namespace Core::PendingDownloads
