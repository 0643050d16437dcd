/*
 * Turns the counters' text into numbers and back, and lists them as event parameters. Reading and
 * adding both go through Parse, so a text that is not a whole number stops the operation with an
 * exception.
 */
#include "services/analytics_user_props.h"

#include <charconv>
#include <stdexcept>

namespace Core {
namespace {

template <class Integer>
Integer Parse(const std::string& text) {
  Integer number = 0;
  const char* textEnd = text.data() + text.size();
  const auto [end, failure] = std::from_chars(text.data(), textEnd, number);
  // from_chars stops at the first foreign character, so "12a" leaves end short of textEnd. Empty
  // text and numbers too large for Integer set failure: "3000000000" passes as a long but throws
  // as an int.
  if (failure != std::errc() || end != textEnd)
    throw std::runtime_error("Parram not a number please fix your bug");
  return number;
}

}  // namespace

// A negative num subtracts: "5" with -7 becomes "-2". Value is replaced only after the old text
// was parsed, so a throw leaves it unchanged.
void PropertyAttribute::Add(std::int64_t num) { Value = std::to_string(GetLong() + num); }

int PropertyAttribute::GetInt() const { return Parse<int>(Value); }

std::int64_t PropertyAttribute::GetLong() const { return Parse<std::int64_t>(Value); }

// One unreadable counter throws, and the caller gets no list at all.
std::vector<EventParameter> GeneralParramsGroup::GetParameters(
    std::vector<EventParameter> contextParams) const {
  contextParams.insert(contextParams.end(), {
                                                Level.GetIntParameter(),
                                                EventAccum.GetIntParameter(),
                                                CurrentCoins.GetLongParameter(),
                                                DeltaCoins.GetLongParameter(),
                                                StartLvlCount.GetIntParameter(),
                                                FailedLvlCount.GetIntParameter(),
                                                BuyMoveCount.GetIntParameter(),
                                                ReplayCount.GetIntParameter(),
                                                SpendedCoins.GetLongParameter(),
                                                EarnedCoins.GetLongParameter(),
                                                SessionCount.GetIntParameter(),
                                            });
  return contextParams;
}

}  // namespace Core
