// What the two front screens need of the game they lead into, and all they may touch of it:
// the services, the best score, the rules box, the level selection, and the start of a game at
// a level's settings. The game implements it; the screens never see the game's own state.
#pragma once

#include <array>
#include <cstdint>

#include "platform/services.h"

namespace zanthorp {

// Every display shows a score times this, followed by "点".
inline constexpr int32_t kPointsPerPop = 100;

// A score's points, in full even where the product no longer fits 32 bits (a hand-edited
// best-score file can hold such a score).
constexpr int64_t Points(int32_t score) { return int64_t{score} * kPointsPerPop; }

struct LevelSettings {
  int16_t MaxBrelloks;
  int16_t BaseSpeed;
  int16_t PinchBalls;
};
// Rows by level button: 0 "むずかしい", 1 "ふつう", 2 "かんたん".
inline constexpr std::array<LevelSettings, 3> LevelTable{{{5, 80, 1}, {3, 50, 3}, {1, 30, 5}}};

namespace front {

class Host {
 public:
  virtual Services& services() = 0;
  virtual int32_t BestScore() const = 0;
  virtual void ShowHowToPlay() = 0;
  virtual void ShowLevelSelect() = 0;
  // Whether the game window exists: a run holds one game.
  virtual bool GameStarted() const = 0;
  // Sets the level's settings, then shows the game window, whose Load runs the whole intro
  // before this returns.
  virtual void StartGame(const LevelSettings& level) = 0;

 protected:
  ~Host() = default;
};

}  // namespace front
}  // namespace zanthorp
