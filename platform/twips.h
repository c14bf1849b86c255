// Twips and the fixed window metrics. The logic places everything in twips, fractions
// included; this is the one place that turns them into pixels.
#pragma once

#include <cstdint>

#include "platform/numeric.h"
#include "platform/sprites.h"

namespace zanthorp {

// Frame metrics the outer sizes are reported with, the same on every desktop so that a game
// plays the same everywhere.
inline constexpr int kFramePx = 3;     // each side
inline constexpr int kCaptionPx = 19;  // caption bar
inline constexpr int kMenuBarPx = 19;  // menu bar, game window only

// The nearest pixel, an exact half to the even one.
inline int TwipsToPixels(double twips) {
  return static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel));
}

inline int32_t OuterWidth(int32_t clientWidth) {
  return clientWidth + 2 * kFramePx * kTwipsPerPixel;
}
inline int32_t OuterHeight(int32_t clientHeight, bool menuBar) {
  return clientHeight + (2 * kFramePx + kCaptionPx + (menuBar ? kMenuBarPx : 0)) * kTwipsPerPixel;
}

// Point sizes at 96 dots per inch, so the size never depends on the screen.
inline int PointsToPixels(double points) {
  return static_cast<int>(RoundHalfEven(points * 96.0 / 72.0));
}

}  // namespace zanthorp
