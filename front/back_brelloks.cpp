#include "front/back_brelloks.h"

#include <algorithm>

#include "platform/numeric.h"
#include "platform/random.h"
#include "platform/sprites.h"

namespace zanthorp::front {
namespace {

constexpr int32_t kSetUpDepth = 1000;
constexpr int32_t kSetUpSlowest = 20;
constexpr int32_t kSetUpSpeeds = 130;  // 20 to 149
constexpr int32_t kRespawnLine = -3000;  // the picture's bottom is well above the window here
constexpr int32_t kRespawnSlowest = 50;
constexpr int32_t kRespawnSpeeds = 100;  // 50 to 149

// A new place somewhere across the window (never left of it) and below its bottom edge.
void PlaceBelow(BackBrellok& b, const Form& screen, Services& svc, int32_t depth, int32_t slowest,
                int32_t speeds) {
  const int32_t across = screen.Width() - PicWidth(Pic::imgBGBrellok);
  b.X = Saturate16(RandomBelow(svc, across));
  b.Y = Saturate16(int64_t{screen.Height()} + RandomBelow(svc, depth));
  b.Speed = Saturate16(slowest + RandomBelow(svc, speeds));
}

}  // namespace

void SetUpBackBrelloks(BackBrelloks& table, const Form& screen, Services& svc) {
  for (BackBrellok& b : table) PlaceBelow(b, screen, svc, kSetUpDepth, kSetUpSlowest, kSetUpSpeeds);
}

void MoveBackBrelloks(BackBrelloks& table, Form& screen, Services& svc, int32_t respawnDepth) {
  for (BackBrellok& b : table) {
    // The test reads the height the last frame left, so a brellok is drawn once more out of
    // sight above the window before it comes back; one placed anew does not move this frame.
    if (b.Y < kRespawnLine)
      PlaceBelow(b, screen, svc, respawnDepth, kRespawnSlowest, kRespawnSpeeds);
    else
      b.Y = Saturate16(int32_t{b.Y} - b.Speed);
    screen.DrawSprite(Pic::imgBGBrellokMask, Pic::imgBGBrellok, b.X, b.Y);
  }
}

}  // namespace zanthorp::front
