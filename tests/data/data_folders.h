// A fresh writable folder and a fresh folder of shipped data, in one run of the application.
#pragma once

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/platform/temp_folder.h"
#include "engine/store/files.h"
#include "support/log_capture.h"

namespace Core {

class DataFolders : public testing::Test {
 protected:
  // Paths are relative, as the game names its files.
  std::string Writable(const std::string& path) const { return _writable / path; }
  std::string Shipped(const std::string& path) const { return _shipped / ("Resources/" + path); }
  std::string Streaming(const std::string& path) const { return _shipped / ("Streaming/" + path); }

  static void Put(const std::string& fullPath, std::string_view bytes) {
    engine::Files::Write(fullPath, bytes);
  }
  static std::string Contents(const std::string& fullPath) { return engine::Files::Read(fullPath); }

  std::vector<std::string> Errors() const { return _log.Messages(engine::LogKind::Error); }
  // What the bus and the frame loop caught.
  std::vector<std::string> Exceptions() const { return _log.Messages(engine::LogKind::Exception); }

  engine::TempFolder _writable;
  engine::TempFolder _shipped;
  engine::Application _app{{.WritableFolder = _writable.Path(), .DataFolder = _shipped.Path()}};
  support::LogCapture _log;
};

}  // namespace Core
