// The user counters that go with every analytics event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/net/analytics_client.h"

namespace Core {

// A named value, kept as text. The numeric operations throw when the text is not an integer.
struct PropertyAttribute {
  PropertyAttribute() = default;
  PropertyAttribute(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}

  void SetValue(std::string value) { Value = std::move(value); }
  void Add(std::int64_t num);
  int GetInt() const;
  std::int64_t GetLong() const;
  EventParameter GetStringParameter() const { return {Key, Value}; }
  EventParameter GetIntParameter() const { return {Key, std::int64_t{GetInt()}}; }
  EventParameter GetLongParameter() const { return {Key, GetLong()}; }

  std::string Key;
  std::string Value;
};

struct AnalyticsParameter {
  virtual ~AnalyticsParameter() = default;
  // The context's parameters, followed by this group's.
  virtual std::vector<EventParameter> GetParameters(std::vector<EventParameter> contextParams) const = 0;
};

struct GeneralParramsGroup : AnalyticsParameter {
  std::vector<EventParameter> GetParameters(std::vector<EventParameter> contextParams) const override;

  PropertyAttribute Level{"level", "0"};
  PropertyAttribute EventAccum{"event_accum", "0"};
  PropertyAttribute CurrentCoins{"coin_cur", "0"};
  PropertyAttribute DeltaCoins{"coin_delta", "0"};
  PropertyAttribute StartLvlCount{"start_lvl_count", "0"};
  PropertyAttribute FailedLvlCount{"failed_lvl_count", "0"};
  PropertyAttribute BuyMoveCount{"buy_move_count", "0"};
  PropertyAttribute ReplayCount{"replay_count", "0"};
  PropertyAttribute SpendedCoins{"spend_coins", "0"};
  PropertyAttribute EarnedCoins{"earn_coins", "0"};
  PropertyAttribute SessionCount{"session_count", "0"};
};

struct AnalyticsUserProps {
  GeneralParramsGroup GPGroup;
};

}  // namespace Core
