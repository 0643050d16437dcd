// Delivers named events to the collector, or to a file in the writable folder when there is no collector.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/scene/handle.h"
#include "engine/scene/task.h"

namespace engine {

class RollingFile;

struct EventParameter {
  std::string Name;
  std::variant<std::int64_t, std::string> Value;
};

enum class DependencyStatus { Available, UnavailableBadAddress, UnavailableOther };
const char* NameOf(DependencyStatus status);

class AnalyticsClient : public Object {
 public:
  static constexpr const char* ScreenNameKey = "screen_name";
  static constexpr const char* FileName = "analytics.jsonl";
  // What the file held when it was last full.
  static constexpr const char* OlderFileName = "analytics.jsonl.1";
  static constexpr std::size_t MaxFileBytes = 1 << 20;
  // Beyond this, the oldest waiting events are dropped.
  static constexpr std::size_t MaxQueuedEvents = 1000;

  // Takes the collector's address from ServiceAddresses.
  AnalyticsClient();
  // Gives the events that still wait one brief chance to leave.
  ~AnalyticsClient() override;

  // Answers in the next frame.
  void CheckDependencies(std::function<void(DependencyStatus)> done) const;
  // Off at first. While it is off, events wait in the queue.
  void SetCollectionEnabled(bool enabled);
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters);

 private:
  void Deliver();
  Routine PostInBatches();
  HttpRequest TakeBatch();
  void OnBatchAnswered(const HttpResponse& response);
  void DropOverflow();

  std::string _address;
  bool _isCollecting = false;
  // Each event as JSON text, oldest first.
  std::deque<std::string> _queue;
  std::vector<std::string> _inFlight;
  bool _isPosting = false;
  double _pause = 0;
  double _nextPostTime = 0;
  HttpClient _http;
  std::unique_ptr<RollingFile> _file;
};

}  // namespace engine
