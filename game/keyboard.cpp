// The player's hand on a running game: Esc pauses and resumes, Enter sends the bees of a pinch
// ball, and every other key either pops the rising brelloks that bear its letter or is a miss.
#include <algorithm>
#include <array>
#include <cstdint>

#include "game/state.h"
#include "platform/numeric.h"
#include "platform/random.h"

namespace zanthorp {
namespace {

constexpr int16_t kKeyEsc = 27;
constexpr int16_t kKeyEnter = 13;

constexpr int16_t kFastestMissSpeed = 500;  // misses speed new brelloks up to this
constexpr int32_t kMostMisses = 100000;
constexpr int32_t kLowestScore = -99;

constexpr int32_t kBeeStartSpread = 1000;  // bees start up to 999 twips right of the window
constexpr int32_t kBeeSlowest = 200;
constexpr int32_t kBeeSpeedSpread = 300;
constexpr int32_t kBeeWobble = 200;        // each pass moves a bee -100 to +99 twips down
constexpr int32_t kBeeWobbleBack = 100;
constexpr int kBees = 20;

constexpr int32_t kSweepSlowDown = 50;  // the bees calm the brelloks that spawn afterwards
constexpr int16_t kSlowestAfterSweep = 50;

struct Bee {
  int16_t X = 0;
  int16_t Y = 0;
  int16_t Speed = 0;
};

}  // namespace

void Game::KeyDown(int16_t keyCode, int16_t /*shift*/) {
  if (keyCode == kKeyEsc) {  // Esc works at any time, in a break and in a pause too
    Paused = static_cast<int16_t>(~Paused);
    ShowPause();
    return;
  }
  if (BreakTime == kTrue || Paused == kTrue) return;
  if (keyCode == kKeyEnter && PinchBalls > 0) {
    UsePinchBall();
    return;
  }

  int16_t hit = kFalse;
  for (Brellok& b : BrellokTable) {
    if (b.State != BrellokState::Rising) continue;
    if (b.Y >= frmMain().Height()) continue;  // not yet up to the window's bottom edge
    // Only the balloon's letter is upper-cased, never the key: a key must bear a capital's code.
    if (keyCode != CapitalOf(b.Letter)) continue;
    b.State = BrellokState::Popped;
    Score = Saturate32(int64_t{Score} + 1);
    HitsSinceAttack = Saturate16(int32_t{HitsSinceAttack} + 1);
    hit = kTrue;
  }
  if (hit) {
    PlayEffect(ProgramFile("Hit.wav").value_or(""), kSndAsync);
    return;
  }

  // A miss: each change looks at its own value before the change.
  MissFlash = kTrue;
  if (BaseSpeed < kFastestMissSpeed) ++BaseSpeed;
  if (MissCount < kMostMisses) ++MissCount;
  if (Score > kLowestScore) --Score;
}

void Game::ShowPause() {
  Form& w = frmMain();
  w.Clear();
  const double x = CentredLeft(w.Width(), Pic::imgPause);
  const double y = w.Height() / 2.0 - PicHeight(Pic::imgPause) / 2.0;
  w.DrawSprite(Pic::imgPauseMask, Pic::imgPause, x, y);
}

void Game::UsePinchBall() {
  std::array<Bee, kBees> BeeTable{};
  for (Bee& bee : BeeTable) {
    bee.X = Saturate16(int64_t{frmMain().Width()} + RandomBelow(svc, kBeeStartSpread));
    bee.Y = Saturate16(RandomBelow(svc, frmMain().Height()));
    bee.Speed = Saturate16(kBeeSlowest + RandomBelow(svc, kBeeSpeedSpread));
  }

  // The sweep runs at the speed of drawing: nothing is pumped and nothing waits, so nothing
  // interrupts it. It ends after the first pass in which every bee has left by the left edge.
  int16_t over = kFalse;
  while (!over) {
    DrawFrame();
    int16_t inside = kFalse;
    for (Bee& bee : BeeTable) {
      bee.X = Saturate16(int32_t{bee.X} - bee.Speed);
      bee.Y = Saturate16(int32_t{bee.Y} + RandomBelow(svc, kBeeWobble) - kBeeWobbleBack);
      frmMain().DrawSprite(Pic::imgBeeMask, Pic::imgBee, bee.X, bee.Y);
      if (bee.X > 0) inside = kTrue;
    }
    if (!inside) over = kTrue;
    frmMain().ForceRepaint();
  }

  BaseSpeed = int32_t{BaseSpeed} - kSweepSlowDown > kSlowestAfterSweep
                  ? Saturate16(int32_t{BaseSpeed} - kSweepSlowDown)
                  : kSlowestAfterSweep;
  PinchBalls = Saturate16(int32_t{PinchBalls} - 1);
  PopAllBrelloks();
}

}  // namespace zanthorp
