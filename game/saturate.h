// The game's fields are 16 and 32 bits wide; a result beyond them stops at the limit instead
// of wrapping.
#pragma once

#include <algorithm>
#include <cstdint>

namespace zanthorp {

constexpr int16_t Saturate16(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
}

constexpr int32_t Saturate32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace zanthorp
