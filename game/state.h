// The game: its module-level state, with the names and widths the game is built on, and its
// procedures. One instance lives for the whole run of the program; a run holds one game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "front/host.h"
#include "platform/form.h"
#include "platform/numeric.h"
#include "platform/services.h"

namespace zanthorp {

namespace front {
class TitleScreen;
class LevelSelect;
}  // namespace front

enum class BrellokState : int16_t { Free = 0, Rising = 1, Popped = 2, Falling = 3 };

struct Brellok {
  int16_t X = 0;       // left edge of the picture, twips
  int16_t Y = 0;       // top edge (the top of the balloon), twips, growing downwards
  int16_t Letter = 0;  // code of the lower-case letter on the balloon, 97 to 121
  int16_t Facing = 0;  // 0 or 1: which mirror image is drawn
  int16_t Speed = 0;   // twips risen per tick
  BrellokState State = BrellokState::Free;
};

// The code a key must bear to pop a balloon, and the capital its balloon shows: the upper case
// of its letter (a code outside a to z stays as it is).
constexpr int16_t CapitalOf(int16_t letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<int16_t>(letter - 'a' + 'A') : letter;
}

inline constexpr int kSlots = 20;
inline constexpr int32_t kSndAsync = 1;

// The game window's menu items, numbered across its menus in order.
enum MainMenuItem : int { menGameHiScore = 0, menGameQuite = 1, menHelpPlay = 2, menHelpAbout = 3 };

class Game final : public FormEvents, public front::Host {
 public:
  explicit Game(Services& services);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // ---- module-level state, in its declared order; everything starts at 0 / false
  std::array<Brellok, kSlots> BrellokTable{};
  int16_t MaxBrelloks = 0;
  int16_t BreakTime = kFalse;
  int16_t TickCount = 0;
  int16_t PeriodCount = 0;
  int32_t Score = 0;
  int16_t HinaFrame = kFalse;
  int16_t HitsSinceAttack = 0;
  int16_t PinchBalls = 0;
  int32_t MissCount = 0;
  int16_t BaseSpeed = 0;
  int16_t MissFlash = kFalse;
  int16_t AttackWave = kFalse;
  int32_t HiScore = 0;
  int16_t Paused = kFalse;

  // ---- start-up and shared helpers (startup.cpp)
  void Startup();
  void Delay(int32_t ms);
  void PlayEffect(const std::string& name, int32_t flags);
  // A file in the program's own folder; nullopt when that folder cannot be found (a missing
  // sound file then plays the default sound).
  std::optional<std::string> ProgramFile(std::string_view name) const;

  // ---- front screens and their host (startup.cpp); each screen is unloaded by itself
  void ShowTitleScreen();
  void ShowLevelSelect() override;
  Services& services() override { return svc; }
  int32_t BestScore() const override { return HiScore; }
  bool GameStarted() const override { return HasMainWindow(); }
  void StartGame(const LevelSettings& level) override;
  // The three settings a level button sets, before the game window loads.
  void SetLevel(const LevelSettings& level);
  front::TitleScreen* frmTitle() { return title_.get(); }
  front::LevelSelect* frmDifficult() { return level_.get(); }

  // ---- game window (game_window.cpp)
  // Creates frmMain as designed, without running its Load.
  void CreateMainWindow();
  // Shows frmMain as the level selection does: creation, then Load with the whole intro.
  void ShowMainWindow();
  Form& frmMain() { return *main_; }
  bool HasMainWindow() const { return main_ != nullptr; }

  // ---- intro and tick (intro_tick.cpp)
  void Load();
  void ShowBanner(int16_t n);
  void Tick();

  // ---- brelloks (brelloks.cpp)
  void MoveBrelloks();
  void LaunchAttack();
  void PopAllBrelloks();

  // ---- frame (frame.cpp)
  void DrawFrame();

  // ---- keyboard, pause, pinch ball (keyboard.cpp)
  void KeyDown(int16_t keyCode, int16_t shift) override;
  void ShowPause();
  void UsePinchBall();

  // ---- game over (game_over.cpp)
  [[noreturn]] void GameOver();

  // ---- menu and boxes (menu.cpp, rules.cpp)
  void MenuClick(int item) override;
  void ShowHiScoreBox();
  void ShowAboutBox();
  void ShowHowToPlay() override;

  void Timer() override { Tick(); }

  Services& svc;

 private:
  std::unique_ptr<Form> main_;
  std::unique_ptr<front::TitleScreen> title_;
  std::unique_ptr<front::LevelSelect> level_;
};

}  // namespace zanthorp
