/*
 * Loads the best score and seeds the random numbers before the title screen shows, then carries a
 * chosen level's settings into the game window.
 */
#include "front/level_select.h"
#include "front/title_screen.h"
#include "game/hiscore.h"
#include "game/state.h"

namespace zanthorp {

Game::Game(Services& services) : svc(services) {}
// Defaulted here, where both screen classes are complete, because the unique_ptr members must be
// able to delete them.
Game::~Game() = default;

void Game::Startup() {
  if (const auto file = ProgramFile("HiScore.dat")) HiScore = ReadHiScore(svc, *file);
  svc.SeedRandomFromClock();
  ShowTitleScreen();
}

void Game::Delay(int32_t ms) { svc.Sleep(ms); }

void Game::PlayEffect(const std::string& name, int32_t flags) { svc.PlaySound(name, flags); }

std::optional<std::string> Game::ProgramFile(std::string_view name) const {
  const std::optional<std::string> folder = svc.ProgramFolder();
  if (!folder) return std::nullopt;
  return *folder + kPathSeparator + std::string(name);
}


void Game::ShowTitleScreen() {
  if (!title_) title_ = std::make_unique<front::TitleScreen>(*this);
  title_->Show();
}

void Game::SetLevel(const LevelSettings& level) {
  MaxBrelloks = level.MaxBrelloks;
  BaseSpeed = level.BaseSpeed;
  PinchBalls = level.PinchBalls;
}

void Game::StartGame(const LevelSettings& level) {
  // Must come first: ShowMainWindow runs the whole intro and starts the tick timer before it
  // returns.
  SetLevel(level);
  ShowMainWindow();
}

void Game::ShowLevelSelect() {
  if (!level_) level_ = std::make_unique<front::LevelSelect>(*this);
  level_->Show();
}

}  // namespace zanthorp
