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
  const auto t = static_cast<uint64_t>(now);
  std::seed_seq seq{static_cast<uint32_t>(t), static_cast<uint32_t>(t >> 32),
                    static_cast<uint32_t>(seeds_), static_cast<uint32_t>(seeds_ >> 32)};
  engine_.seed(seq);
}

double ClockRandom::Next() {
  // 53 random bits: exactly representable, never 1.0.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace zanthorp
