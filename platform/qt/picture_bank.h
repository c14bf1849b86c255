// Every picture, loaded from the program's resources the first time it is asked for (a window
// asks for its sprites as it is made) and kept for the rest of the run; and every sprite pair,
// worked out once into runs.
#pragma once

#include <QImage>
#include <optional>

#include "platform/qt/surface.h"
#include "platform/sprites.h"

namespace zanthorp {

// The picture at its natural size, in the surface's format (32-bit RGB). A picture missing
// from the resources comes back pure white, so drawing it changes nothing.
const QImage& Picture(Pic p);

// A mask and its picture as DrawSprite lays them: their runs, or, for a mask that gives none
// (not pure black and white, or smaller than its picture), the two pictures themselves. Pictures
// with runs are not kept: the runs say all of them.
struct Sprite {
  std::optional<SpriteRuns> runs;
  const QImage* mask = nullptr;  // only without runs
  const QImage* picture = nullptr;
};
const Sprite& SpriteOf(Pic mask, Pic picture);

}  // namespace zanthorp
