/*
 * Keeps two independent streams, one for play and one for looks, both derived from a single seed.
 */
#include "engine/platform/random.h"

#include <random>

#include "engine/scene/per_run.h"

namespace engine {
namespace {

struct Streams {
  RandomStream Play{0};
  // The complement of Play's 0, just as Seed(0) would set it.
  RandomStream Cosmetic{~0ull};
};

}  // namespace

// SplitMix64: small, and well mixed even for seeds that are neighbours.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// Keeps the top 24 bits, which a float holds exactly; the largest, 0xFFFFFF, gives 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // The span is taken in 64 bits, as from the lowest int to the highest it would overflow an int.
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % (std::int64_t{high} - low)));
}

void Random::Seed(std::uint64_t seed) { PerRun<Streams>() = {RandomStream(seed), RandomStream(~seed)}; }

std::uint64_t Random::SeedFromEntropy() {
  std::random_device entropy;
  const std::uint64_t seed = std::uint64_t{entropy()} << 32 | entropy();
  Seed(seed);
  // Returned so that the caller can repeat the run with Seed.
  return seed;
}

float Random::Value() { return PerRun<Streams>().Play.Value(); }
int Random::Range(int low, int high) { return PerRun<Streams>().Play.Range(low, high); }
RandomStream& Random::Cosmetic() { return PerRun<Streams>().Cosmetic; }

}  // namespace engine
