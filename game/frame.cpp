// Placeholder until frame drawing is built.
#include "game/state.h"

namespace zanthorp {

void Game::DrawFrame() { frmMain().Clear(); }

}  // namespace zanthorp
