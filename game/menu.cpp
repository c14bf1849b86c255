// Placeholder until the menu boxes are built.
#include "game/state.h"

namespace zanthorp {

void Game::MenuClick(int item) {
  if (item == menGameQuite) GameOver();
}
void Game::ShowHiScoreBox() {}
void Game::ShowAboutBox() {}

}  // namespace zanthorp
