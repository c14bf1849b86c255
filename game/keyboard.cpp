// Placeholder until the keyboard is built.
#include "game/state.h"

namespace zanthorp {

void Game::KeyDown(int16_t, int16_t) {}
void Game::ShowPause() {}
void Game::UsePinchBall() {}

}  // namespace zanthorp
