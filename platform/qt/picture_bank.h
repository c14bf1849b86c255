// Every picture, loaded once from the program's resources and kept for the whole run.
#pragma once

#include <QImage>

#include "platform/sprites.h"

namespace zanthorp {

// The picture at its natural size, in the surface's format (32-bit RGB). A picture missing
// from the resources comes back pure white, so drawing it changes nothing.
const QImage& Picture(Pic p);

}  // namespace zanthorp
