// RandomBelow and the game's rounding: the nearest integer, halves to the even neighbour.
#include <gtest/gtest.h>

#include "platform/random.h"

namespace zanthorp {
namespace {

// The product r * n is rounded first and the remainder by n taken after, so 0 collects both ends
// of the range: 0.124 * 4 = 0.496 rounds to 0, while 0.9999 * 25 = 24.9975 rounds to 25 and wraps
// to 0. An n of zero or below gives 0.
TEST(RandomBelow, RoundsHalfToEvenThenTakesTheRemainder) {
  struct Case {
    double r;
    int32_t n;
    int32_t expected;
  } cases[] = {
      {0.0, 4, 0},       {0.124, 4, 0},   {0.125, 4, 0},  // 0.5 -> 0
      {0.375, 4, 2},                                        // 1.5 -> 2
      {0.625, 4, 2},                                        // 2.5 -> 2
      {0.874, 4, 3},     {0.875, 4, 0},                     // 3.5 -> 4 -> 0
      {0.9999, 25, 0},   {0.5, 2, 1},     {0.25, 2, 0},     // 0.5 -> 0
      {0.75, 2, 0},                                         // 1.5 -> 2 -> 0
      {0.99999, 4365, 0}, {0.5, 4365, 2182},               // 2182.5 -> 2182
      {0.3, 0, 0},       {0.3, -5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RandomBelow(c.r, c.n), c.expected) << "r=" << c.r << " n=" << c.n;
}

// Both parities are needed: rounding halves up would turn 2.5 into 3, and cutting off the fraction
// would turn 3.5 into 3.
TEST(RoundHalfEven, TakesTheEvenNeighbourOfAHalf) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2182.5), 2182);
  EXPECT_EQ(RoundHalfEven(2183.5), 2184);
  EXPECT_EQ(RoundHalfEven(1.4999), 1);
}

TEST(ClockRandom, StaysInTheUnitIntervalAndReseedingDoesNotRepeat) {
  ClockRandom random;
  // Lies outside the unit interval, so the first draw cannot count as a repeat.
  double previous = -1;
  int repeats = 0;
  for (int i = 0; i < 1000; ++i) {
    random.SeedFromClock();  // as every tick does
    const double r = random.Next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    if (r == previous) ++repeats;
    previous = r;
  }
  EXPECT_EQ(repeats, 0);
}

}  // namespace
}  // namespace zanthorp
