// Placeholder until the results are built.
#include "game/state.h"

namespace zanthorp {

void Game::GameOver() {
  svc.EndProgram();
}

}  // namespace zanthorp
