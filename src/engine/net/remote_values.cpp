/*
 * Fetches a JSON object of settings and keeps it apart from the values in use. Accept stores a
 * good answer in _fetched, and Activate copies that to _active, which Text and Integer consult
 * before _defaults. A fetch alone therefore changes nothing that callers read. Outcomes that need
 * no request go through Later, so their callbacks are deferred like those of a real answer.
 */
#include "engine/net/remote_values.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/net/service_addresses.h"
#include "engine/platform/clock.h"
#include "engine/scene/main_thread.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int TooManyRequests = 429;
constexpr std::size_t MaxBytes = 1 << 20;
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t UsualThrottleSeconds = 60;
constexpr std::int64_t LongestThrottleSeconds = 24 * 60 * 60;

std::optional<std::int64_t> WholeNumber(const RemoteValues::Values& values, const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  std::string_view text = found->second;
  // "12.0" is read as 12. "12.5", "12 px", an empty text and a number beyond 64 bits all give
  // none.
  if (text.ends_with(".0")) text.remove_suffix(2);
  std::int64_t number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

RemoteValues::RemoteValues() : _address(PerRun<ServiceAddresses>().RemoteValues) {}

std::optional<RemoteValues::Values> RemoteValues::Parse(const std::string& text) {
  // Writing a value back as text is recursive, so its depth must not be the server's choice.
  constexpr int Deepest = 32;
  bool isTooDeep = false;
  // A callback that answers false only discards the value and does not fail the parse, so the flag
  // has to record the excess.
  const auto watchDepth = [&isTooDeep](int depth, Json::parse_event_t, Json&) {
    isTooDeep |= depth > Deepest;
    return !isTooDeep;
  };
  // The last argument turns exceptions off. Malformed text then gives a discarded value, which is
  // not an object.
  const Json object = Json::parse(text, watchDepth, false);
  if (isTooDeep || !object.is_object()) return std::nullopt;

  RemoteValues::Values values;
  for (const auto& [key, value] : object.items())
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return values;
}

void RemoteValues::SetDefaults(Values defaults, std::function<void()> done) {
  _defaults = std::move(defaults);
  Later(std::move(done));
}

void RemoteValues::Fetch(double cacheExpirySeconds, std::function<void(TaskEnd)> done) {
  // Back to Pending, so that LastFetch does not show the previous outcome while this fetch is
  // under way.
  _lastFetch = {};
  if (_address.empty()) {
    Later([this, done = std::move(done)] {
      _lastFetch = {FetchStatus::Failure, FetchFailure::NoServer};
      done(TaskEnd::Faulted);
    });
    return;
  }
  // An expiry of 0 leads to a request each time, since no age is below 0.
  if (_fetchedAt && Clock::RealTime() - *_fetchedAt < cacheExpirySeconds) {
    Later([this, done = std::move(done)] {
      _lastFetch.Status = FetchStatus::Success;
      done(TaskEnd::Completed);
    });
    return;
  }
  _http.Send({.Url = _address, .TimeoutSeconds = TimeoutSeconds, .MaxResponseBytes = MaxBytes},
             [this, done = std::move(done)](const HttpResponse& response) { done(Accept(response)); });
}

TaskEnd RemoteValues::Accept(const HttpResponse& response) {
  // Tested before Error, which a 429 sets as well. A Retry-After of 30 waits 30 seconds, 200000 is
  // cut to 86400, and none gives 60.
  if (response.Status == TooManyRequests) {
    const std::int64_t wait = response.RetryAfterSeconds > 0
                                  ? std::min(response.RetryAfterSeconds, LongestThrottleSeconds)
                                  : UsualThrottleSeconds;
    _lastFetch = {FetchStatus::Failure, FetchFailure::Throttled,
                  Clock::CalendarTicks() / TicksPerSecond + wait};
    return TaskEnd::Faulted;
  }
  auto values = response.Error.empty() ? Parse(response.Body) : std::nullopt;
  if (!values) {
    _lastFetch = {FetchStatus::Failure, FetchFailure::Error};
    return TaskEnd::Faulted;
  }
  // Reached only by a good answer, so a failure leaves the earlier values and their age as they
  // were.
  _fetched = std::move(*values);
  _fetchedAt = Clock::RealTime();
  _lastFetch = {FetchStatus::Success};
  return TaskEnd::Completed;
}

void RemoteValues::Activate(std::function<void(bool)> done) {
  // Compared before the copy. A second call without a new fetch in between reports no change.
  const bool changed = _active != _fetched;
  _active = _fetched;
  Later([done = std::move(done), changed] { done(changed); });
}

std::string RemoteValues::Text(const std::string& key) const {
  for (const Values* values : {&_active, &_defaults})
    if (const auto found = values->find(key); found != values->end()) return found->second;
  return {};
}

std::int64_t RemoteValues::Integer(const std::string& key) const {
  // Unlike Text, this passes over an active value that is not a whole number: an active "abc" with
  // a default of "7" gives 7.
  return WholeNumber(_active, key).value_or(WholeNumber(_defaults, key).value_or(0));
}

void RemoteValues::Later(std::function<void()> work) const {
  MainThread::Post([client = Handle(this), work = std::move(work)] {
    if (client) work();
  });
}

}  // namespace engine
