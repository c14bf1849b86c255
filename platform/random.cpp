#include "platform/random.h"

#include <chrono>
#include <cmath>

#include "platform/services.h"

namespace zanthorp {

int32_t RandomBelow(Services& svc, int32_t n) { return RandomBelow(svc.Random(), n); }

int32_t RandomBelow(double r, int32_t n) {
  if (n <= 0 || !std::isfinite(r)) return 0;
  const auto v = static_cast<int64_t>(RoundHalfEven(r * n));
  return static_cast<int32_t>(((v % n) + n) % n);
}

ClockRandom::ClockRandom() { SeedFromClock(); }

void ClockRandom::SeedFromClock() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  ++seeds_;
  // One 64-bit seed, the clock and the count stirred together (splitmix64's finaliser): the
  // engine's own seeding from one value is cheap enough for every tick, and a seed sequence
  // is not.
  uint64_t z = static_cast<uint64_t>(now) + seeds_ * 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  engine_.seed(z ^ (z >> 31));
}

double ClockRandom::Next() {
  // 53 random bits: exactly representable, never 1.0.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace zanthorp
