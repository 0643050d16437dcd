// The run's source of random numbers. The same seed gives the same numbers on every system.
#pragma once

#include <cstdint>

namespace engine {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  // From 0 to 1, both included.
  float Value();
  // From `low` up to, but without, `high`; `low` when the range is empty.
  int Range(int low, int high);
  float Between(float low, float high) { return low + (high - low) * Value(); }

 private:
  std::uint64_t Next();

  std::uint64_t _state;
};

namespace Random {

void Seed(std::uint64_t seed);
std::uint64_t SeedFromEntropy();
float Value();
int Range(int low, int high);
// A stream of its own for looks and sounds, so that changing them never changes how a seed plays.
RandomStream& Cosmetic();

}  // namespace Random

}  // namespace engine
