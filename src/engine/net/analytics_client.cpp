/*
 * Turns each event into JSON text, queues it, and lets Deliver move the queue on: into a file when
 * there is no address, otherwise through a routine that posts one batch at a time. A batch moves
 * from _queue to _inFlight, and OnBatchAnswered drops it or puts it back at the front. Emptying
 * _inFlight is also what lets the routine go on. No new batch leaves while collection is off.
 */
#include "engine/net/analytics_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/net/rolling_file.h"
#include "engine/net/service_addresses.h"
#include "engine/net/web_address.h"
#include "engine/platform/clock.h"
#include "engine/platform/folders.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/routines.h"

namespace engine {
namespace {

constexpr int PostTimeoutSeconds = 10;
// Between posts, in seconds. It doubles with every failure in a row.
constexpr double ShortestPause = 2;
constexpr double LongestPause = 120;
constexpr std::chrono::milliseconds ClosingGrace{500};

std::string ToJson(const std::string& name, const std::vector<EventParameter>& parameters) {
  using Json = nlohmann::ordered_json;
  Json event = {{"name", name}, {"params", Json::object()}};
  for (const EventParameter& parameter : parameters)
    std::visit([&](const auto& value) { event["params"][parameter.Name] = value; }, parameter.Value);
  // An indent of -1 keeps the event on one line, as the file of lines needs. Invalid UTF-8 is
  // replaced, where the default handler would throw.
  return event.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The collector has turned down this very batch, and would again.
bool IsRejection(const HttpResponse& response) {
  constexpr int BadRequest = 400, TooLarge = 413, Unprocessable = 422;
  return response.Status == BadRequest || response.Status == TooLarge || response.Status == Unprocessable;
}

}  // namespace

const char* NameOf(DependencyStatus status) {
  if (status == DependencyStatus::Available) return "Available";
  return status == DependencyStatus::UnavailableBadAddress ? "UnavailableBadAddress" : "UnavailableOther";
}

AnalyticsClient::AnalyticsClient() : _address(PerRun<ServiceAddresses>().Analytics) {}

AnalyticsClient::~AnalyticsClient() {
  // A batch already under way is not sent again, but the wait below covers it too.
  if (_isCollecting && !_address.empty() && !_queue.empty()) _http.Send(TakeBatch(), nullptr);
  _http.WaitUntilIdle(ClosingGrace);
}

void AnalyticsClient::CheckDependencies(std::function<void(DependencyStatus)> done) const {
  // Without an address events go to the file, so that counts as available.
  const bool isUsable = _address.empty() || IsWebAddress(_address);
  MainThread::Post([done = std::move(done), isUsable] {
    done(isUsable ? DependencyStatus::Available : DependencyStatus::UnavailableBadAddress);
  });
}

void AnalyticsClient::SetCollectionEnabled(bool enabled) {
  _isCollecting = enabled;
  Deliver();
}

void AnalyticsClient::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  _queue.push_back(ToJson(name, parameters));
  DropOverflow();
  Deliver();
}

void AnalyticsClient::Deliver() {
  if (!_isCollecting || _queue.empty()) return;
  if (_address.empty()) {
    if (!_file) {
      const std::string folder = Folders::Writable() + "/";
      _file = std::make_unique<RollingFile>(folder + FileName, folder + OlderFileName, MaxFileBytes);
    }
    while (!_queue.empty() && _file->Append(_queue.front())) _queue.pop_front();
  } else if (!_isPosting) {
    // Events logged while the routine runs just join the queue that it empties.
    _isPosting = true;
    Routines::Start(*this, PostInBatches());
  }
}

// One batch at a time, so that events arrive in order.
Routine AnalyticsClient::PostInBatches() {
  while (!_queue.empty()) {
    // Events logged later in this frame can still join the batch.
    co_await NextFrame();
    co_await Until([this] { return _isCollecting && Clock::RealTime() >= _nextPostTime; });
    _http.Send(TakeBatch(), [this](const HttpResponse& response) { OnBatchAnswered(response); });
    co_await Until([this] { return _inFlight.empty(); });
  }
  _isPosting = false;
}

HttpRequest AnalyticsClient::TakeBatch() {
  // Kept until the answer comes, so that a failed batch can be queued again.
  _inFlight.assign(std::make_move_iterator(_queue.begin()), std::make_move_iterator(_queue.end()));
  _queue.clear();
  return {.Url = _address,
          .TimeoutSeconds = PostTimeoutSeconds,
          .JsonBody = fmt::format(R"({{"events":[{}]}})", fmt::join(_inFlight, ",")),
          .MaxResponseBytes = 64 << 10};
}

void AnalyticsClient::OnBatchAnswered(const HttpResponse& response) {
  if (response.Error.empty() || IsRejection(response)) {
    _pause = ShortestPause;
  } else {
    // From 0, failures in a row give 2, 4, 8 and so on to 64, then 120. After a success the first
    // failure gives 4.
    _pause = std::clamp(_pause * 2, ShortestPause, LongestPause);
    // Back in front, to keep the oldest first. If 600 events return to 500 newer ones,
    // DropOverflow removes the oldest 100.
    _queue.insert(_queue.begin(), _inFlight.begin(), _inFlight.end());
    DropOverflow();
  }
  _inFlight.clear();
  // The pause follows a success too, which keeps posts at least two seconds apart.
  _nextPostTime = Clock::RealTime() + _pause;
}

void AnalyticsClient::DropOverflow() {
  while (_queue.size() > MaxQueuedEvents) _queue.pop_front();
}

}  // namespace engine
