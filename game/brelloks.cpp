// Placeholder until brellok movement is built.
#include "game/state.h"

namespace zanthorp {

void Game::MoveBrelloks() {}
void Game::LaunchAttack() {}
void Game::PopAllBrelloks() { PlayEffect(ProgramFile("Hit.wav"), kSndAsync); }

}  // namespace zanthorp
