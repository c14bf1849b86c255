// The numeric rules every layer shares: flags, a real value becoming an integer by rounding
// half to even, and fields 16 and 32 bits wide, a result beyond them stopping at the limit
// instead of wrapping.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zanthorp {

// Flags are 16-bit: -1 for true, 0 for false, flipped by bitwise negation.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

// The game's one real-to-integer rounding: the nearest integer, an exact half to the even one
// (nearbyint in the default rounding mode).
inline double RoundHalfEven(double v) { return std::nearbyint(v); }

constexpr int16_t Saturate16(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
}

constexpr int32_t Saturate32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace zanthorp
