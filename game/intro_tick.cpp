// The game window's intro and its 100 ms tick, the game's only clock.
#include "platform/numeric.h"
#include "game/state.h"

namespace zanthorp {
namespace {

constexpr int32_t kTickMs = 100;
constexpr int32_t kReadyMs = 3000;
constexpr int32_t kStartMs = 1000;
constexpr double kBannerTop = 2000;

constexpr int16_t kPeriodTicks = 150;   // a play period ends when TickCount passes this
constexpr int16_t kPeriodsToBreak = 1;  // a break begins when PeriodCount passes this
constexpr int16_t kBreakTicks = 50;     // a break ends when TickCount passes this
constexpr int16_t kHitsForAttack = 150;
constexpr int16_t kBreakSpeedUp = 5;
constexpr int16_t kMostBrelloks = 19;

}  // namespace

void Game::Load() {
  Form& w = frmMain();
  w.CentreOnScreen();
  w.Show();
  ShowBanner(0);
  Delay(kReadyMs);
  ShowBanner(1);
  Delay(kStartMs);
  w.SetTimerInterval(kTickMs);
}

void Game::ShowBanner(int16_t n) {
  Form& w = frmMain();
  w.Clear();
  w.DrawSprite(imgMessageMask(n), imgMessage(n), CentredLeft(w.Width(), imgMessage(n)), kBannerTop);
  svc.PumpEvents();
}

void Game::Tick() {
  if (Paused) return;
  ++TickCount;
  if (BreakTime) {
    if (TickCount > kBreakTicks) {
      TickCount = 0;
      BreakTime = kFalse;
      if (HitsSinceAttack > kHitsForAttack) {
        AttackWave = kTrue;
        HitsSinceAttack = 0;
        LaunchAttack();
      }
    }
  } else if (TickCount > kPeriodTicks) {
    TickCount = 0;
    ++PeriodCount;
    if (PeriodCount > kPeriodsToBreak) {
      PeriodCount = 0;
      BreakTime = kTrue;
      BaseSpeed = Saturate16(int32_t{BaseSpeed} + kBreakSpeedUp);  // it has no bound of its own
      if (MaxBrelloks < kMostBrelloks) ++MaxBrelloks;
      PopAllBrelloks();
    }
  }
  DrawFrame();
  MoveBrelloks();
}

}  // namespace zanthorp
