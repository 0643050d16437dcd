/*
 * Serves the game's shipped data files from a loopback web server and reports what a game asked of
 * it. Manifest gives a copy of the shipped manifest with its addresses on this server; a test
 * alters it and passes it to Install for the player's folder and to Publish for the server.
 * Shipped bytes fill in wherever a test gives no reply of its own. The level helpers work on the
 * text of the shipped level file, so they follow it when its numbers change.
 */
#include "services/data_server.h"

#include <fmt/format.h>

#include "core/events/events.h"
#include "core/game_const.h"
#include "data/game_data_manager.h"
#include "data/storage/stored_layouts.h"
#include "engine/platform/folders.h"
#include "engine/store/files.h"
#include "engine/store/keyed_save_file.h"

namespace services_test {
namespace {

using namespace Core;

// Changes the first match only, which for the level file is level 1. It throws when there is none,
// so that a test cannot go on with an unchanged file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("No " + from + " in the text");
  return text.replace(at, from.size(), to);
}

// With 31 this is "LimitMoves":31, and with an empty string just the key and its colon, which
// ShippedLevelMoves searches for. It has no space after the colon, so it finds the key only in
// text written that way.
std::string LimitMoves(const auto& moves) { return fmt::format("\"LimitMoves\":{}", moves); }

}  // namespace

std::vector<Progress> ProgressIn(const support::UIActionLog& log) {
  std::vector<Progress> progress;
  for (const std::string& query : log.Posted({UIAction::Loading}))
    progress.push_back({Query::GetInt("percent", query), Query::GetString("message", query)});
  return progress;
}

MainConfigs DataServer::Manifest() const {
  const engine::KeyedSaveFile shipped(ShippedBytes(GameConst::MainGameConfigFileName));
  MainConfigs manifest = shipped.Load<MainConfigs>(GameConst::MainGameConfigKey).value();
  // These addresses lack the Production/1.5 part of Folder, yet Publish serves under Folder and
  // Fetched looks there, so the path requested differs from the one written here.
  const auto address = [this](const std::string& path) { return Web.Url("/zandor42/Data/" + path); };
  manifest.MainConfig.Data = address(GameConst::MainGameConfigFileName);
  for (ConfigItem& item : manifest.ConfigFiles) item.Data = address(item.LocalPath);
  return manifest;
}

void DataServer::Publish(const MainConfigs& manifest, std::map<std::string, support::Reply> replies) {
  // Does nothing if the caller gave a reply for the manifest itself, which is how a test makes the
  // manifest fail.
  replies.try_emplace(GameConst::MainGameConfigFileName, support::Reply{Encode(manifest)});
  for (const ConfigItem& item : manifest.ConfigFiles)
    if (!replies.contains(item.LocalPath) && IsShipped(item.LocalPath))
      replies.emplace(item.LocalPath, support::Reply{ShippedBytes(item.LocalPath)});
  // Replies for paths that the manifest does not list are served as well.
  for (auto& [path, reply] : replies) Web.Serve(Folder + path, std::move(reply));
}

void DataServer::Install(const std::string& writableFolder, const MainConfigs& manifest) const {
  engine::Files::Write(writableFolder + "/" + GameConst::MainGameConfigFileName, Encode(manifest));
  // Writes the shipped bytes whatever version the manifest gives, so call it before raising
  // versions.
  for (const ConfigItem& item : manifest.ConfigFiles)
    engine::Files::Write(writableFolder + "/" + item.LocalPath, ShippedBytes(item.LocalPath));
}

std::vector<std::string> DataServer::Fetched() const {
  std::vector<std::string> paths;
  // The server's log runs on across games, so a test of a second start has to skip the requests of
  // the first.
  for (const std::string& request : Web.Requests())
    if (request.starts_with(Folder)) paths.push_back(request.substr(std::string_view(Folder).size()));
  return paths;
}

std::string DataServer::ShippedPath(const std::string& localPath) {
  const std::string folder =
      localPath.ends_with(".csv") ? engine::Folders::Streaming() : engine::Folders::Resources();
  return folder + "/" + localPath;
}

bool DataServer::IsShipped(const std::string& localPath) {
  return engine::Files::Exists(ShippedPath(localPath));
}

std::string DataServer::ShippedBytes(const std::string& localPath) {
  return engine::Files::Read(ShippedPath(localPath));
}

std::string DataServer::Encode(const MainConfigs& manifest) {
  return engine::KeyedSaveFile::Encode({{GameConst::MainGameConfigKey, engine::ToStoredText(manifest)}});
}

// Level 1 comes first.
std::string LevelFileWithMoves(int moves) {
  return Replace(DataServer::ShippedBytes("Levels/Level.bytes"), LimitMoves(ShippedLevelMoves()),
                 LimitMoves(moves));
}

int ShippedLevelMoves() {
  const std::string level = DataServer::ShippedBytes("Levels/Level.bytes");
  const std::size_t at = level.find(LimitMoves(""));
  if (at == std::string::npos) throw std::logic_error("The shipped levels have no move limit");
  // stoi stops at the first character that is not a digit, so the rest of the level after the
  // number does no harm.
  return std::stoi(level.substr(at + LimitMoves("").size()));
}

int CurrentLevelMoves() { return GameDataManager::LevelDefinition()->LimitMoves; }

}  // namespace services_test
