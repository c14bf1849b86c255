// The four faded brelloks that rise behind everything on both front screens. Each screen keeps
// its own table, sets it up once in its Load and moves it once in every frame.
#pragma once

#include <array>
#include <cstdint>

#include "platform/form.h"
#include "platform/services.h"

namespace zanthorp::front {

struct BackBrellok {
  int16_t X = 0;      // left edge of the picture, twips
  int16_t Y = 0;      // top edge (the top of the balloon), twips; negative above the window
  int16_t Speed = 0;  // twips risen per frame
};

inline constexpr int kBackBrelloks = 4;
using BackBrelloks = std::array<BackBrellok, kBackBrelloks>;

// How far below the window a brellok that has left at the top comes back.
inline constexpr int32_t kTitleRespawnDepth = 10000;
inline constexpr int32_t kLevelRespawnDepth = 5000;

// Places all four just below the drawing area, three random numbers each (X, Y, Speed).
void SetUpBackBrelloks(BackBrelloks& table, const Form& screen, Services& svc);

// One frame: each brellok in index order is placed anew once it has left at the top, or else
// rises by its speed, and is drawn.
void MoveBackBrelloks(BackBrelloks& table, Form& screen, Services& svc, int32_t respawnDepth);

}  // namespace zanthorp::front
