// The game's random numbers: a clock-seeded uniform generator, and RandomBelow.
#pragma once

#include <cstdint>
#include <random>

#include "platform/numeric.h"

namespace zanthorp {

class Services;

// The nearest integer to r * n (an exact half to the even one), taken modulo n.
// n of 0 or less gives 0.
int32_t RandomBelow(double r, int32_t n);

// The one way the game draws a random integer from 0 to n - 1: from the services' generator.
int32_t RandomBelow(Services& svc, int32_t n);

class ClockRandom {
 public:
  ClockRandom();
  // Re-seeding on every tick must not repeat numbers: the seed mixes the clock with a count.
  void SeedFromClock();
  double Next();  // [0, 1)

 private:
  std::mt19937_64 engine_;
  uint64_t seeds_ = 0;
};

}  // namespace zanthorp
