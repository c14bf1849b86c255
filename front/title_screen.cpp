// Placeholder until the front screens are built: start-up goes straight into a game at the
// normal level.
#include "front/title_screen.h"

#include "game/state.h"

namespace zanthorp::front {

TitleScreen::TitleScreen(Game& game) : game_(game) {}
TitleScreen::~TitleScreen() = default;

void TitleScreen::Show() {
  const LevelSettings& row = LevelTable[1];
  game_.MaxBrelloks = row.MaxBrelloks;
  game_.BaseSpeed = row.BaseSpeed;
  game_.PinchBalls = row.PinchBalls;
  game_.ShowMainWindow();
}

}  // namespace zanthorp::front
