// Placeholder until the rules box is built.
#include "game/state.h"

namespace zanthorp {

void Game::ShowHowToPlay() {}

}  // namespace zanthorp
