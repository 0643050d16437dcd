/*
 * Keeps the run's two root folders and works out a default for each on first use, unless a setter
 * came earlier. The getters return references to the stored strings, so a later setter changes
 * what a held reference shows.
 */
#include "engine/platform/folders.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/platform/temp_folder.h"
#include "engine/scene/per_run.h"

namespace engine::Folders {
namespace {

struct Paths {
  std::string Writable;
  std::string Data;
  // Stands in while no writable folder has been chosen.
  std::optional<TempFolder> Scratch;
};

// "/a//" becomes "/a", while "/" alone stays as it is.
std::string WithoutEndSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

const std::string& Writable() {
  Paths& paths = PerRun<Paths>();
  // An empty string means not chosen; the scratch folder lasts as long as this state holds it.
  if (paths.Writable.empty()) paths.Writable = paths.Scratch.emplace().Path();
  return paths.Writable;
}

const std::string& Data() {
  Paths& paths = PerRun<Paths>();
  // A program at /opt/demo/bin/play gets /opt/demo joined with DATA_FOLDER.
  if (paths.Data.empty())
    paths.Data = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / DATA_FOLDER;
  return paths.Data;
}

std::string Resources() { return Data() + "/Resources"; }
std::string Streaming() { return Data() + "/Streaming"; }

void SetWritable(std::string path) { PerRun<Paths>().Writable = WithoutEndSeparator(std::move(path)); }
void SetData(std::string path) { PerRun<Paths>().Data = WithoutEndSeparator(std::move(path)); }

std::string UserDataFolder(const std::string& application) {
  // A relative XDG_DATA_HOME is passed over in favour of HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return data + ("/" + application);
  if (const char* home = std::getenv("HOME"); home && *home) return home + ("/.local/share/" + application);
  throw std::runtime_error("cannot find the user's data folder: HOME is not set");
}

}  // namespace engine::Folders
