/*
 * Collects engine log messages in a list shared by the whole process, because the callback is a
 * free function with no object to write to; each new capture empties that list first.
 */
#include "support/log_capture.h"

namespace support {
namespace {

std::vector<std::pair<engine::LogKind, std::string>> entries;

void Record(const std::string& message, const std::string&, engine::LogKind kind) {
  entries.emplace_back(kind, message);
}

}  // namespace

LogCapture::LogCapture() {
  entries.clear();
  engine::Log::AddCallback(Record);
}

LogCapture::~LogCapture() { engine::Log::RemoveCallback(Record); }

std::vector<std::string> LogCapture::Messages(engine::LogKind kind) const {
  std::vector<std::string> messages;
  for (const auto& [entryKind, message] : entries)
    if (entryKind == kind) messages.push_back(message);
  return messages;
}

}  // namespace support
