// The brelloks' lives apart from the pops made by keys: every pass moves them, frees the ones
// that have fallen out of the window, ends the game when one climbs past the line and tops the
// rising ones up with random spawns; a formation attack fills every free slot at once.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/numeric.h"
#include "game/state.h"
#include "platform/random.h"

namespace zanthorp {
namespace {

constexpr int32_t kGameOverLine = -1500;  // a brellok above this has reached the chick
constexpr int32_t kFallPerTick = 400;
constexpr int32_t kSpawnDepth = 1000;     // new brelloks start up to this far below H
constexpr int32_t kLetterA = 97;
constexpr int32_t kLetters = 25;          // a to y: no brellok ever bears z
constexpr int32_t kFacings = 2;
constexpr int32_t kSpeedSpread = 100;     // a new brellok rises up to 99 twips faster
constexpr int32_t kPatterns = 4;
constexpr double kFormationDepth = 500;   // below H, for every pattern but the diagonal
constexpr int32_t kDiagonalStep = 400;    // each slot of the diagonal stands this much higher
constexpr int kLastSlot = kSlots - 1;
constexpr int kStacks = 4;

// A place computed in floating point, rounded once, half to even.
int16_t RoundToField(double v) {
  return static_cast<int16_t>(std::clamp(RoundHalfEven(v), double{INT16_MIN}, double{INT16_MAX}));
}

void MoveSlot(Brellok& b) {
  switch (b.State) {
    case BrellokState::Rising:
      b.Y = Saturate16(int32_t{b.Y} - b.Speed);
      break;
    case BrellokState::Popped:  // a popped brellok falls from this pass on, from where it was hit
      b.State = BrellokState::Falling;
      break;
    case BrellokState::Falling:
      b.Y = Saturate16(int32_t{b.Y} + kFallPerTick);
      break;
    case BrellokState::Free:
      break;
  }
}

std::optional<int> LowestFreeSlot(const std::array<Brellok, kSlots>& table) {
  for (int i = 0; i < kSlots; ++i)
    if (table[i].State == BrellokState::Free) return i;
  return std::nullopt;
}

bool AnyRising(const std::array<Brellok, kSlots>& table) {
  return std::any_of(table.begin(), table.end(),
                     [](const Brellok& b) { return b.State == BrellokState::Rising; });
}

struct Place {
  double x, y;
};

// Where slot i of a formation in pattern p stands, with D the room for the picture's left edge.
Place FormationPlace(int p, int i, double W, double H, double w) {
  const double D = W - w;
  const double row = H + kFormationDepth;
  switch (p) {
    case 0:  // one stack in the middle
      return {W / 2 - w / 2, row};
    case 1:  // a level row
      return {D / kLastSlot * i, row};
    case 2:  // four stacks
      return {D / (kStacks - 1) * (i % kStacks), row};
    default:  // a diagonal, right end highest
      return {D / kLastSlot * i, H + (kLastSlot - i) * kDiagonalStep};
  }
}

// Fills a free slot with a random brellok below the window; the draws keep this order.
void SpawnRandomBrellok(Game& game, Brellok& b) {
  const int32_t W = game.frmMain().Width();
  const int32_t H = game.frmMain().Height();
  const int32_t w = PicWidth(Pic::imgBrellok0);
  b.X = Saturate16(RandomBelow(game.svc, W - w));
  b.Y = Saturate16(int64_t{H} + RandomBelow(game.svc, kSpawnDepth));
  b.Letter = Saturate16(kLetterA + RandomBelow(game.svc, kLetters));
  b.Facing = Saturate16(RandomBelow(game.svc, kFacings));
  b.Speed = Saturate16(int32_t{game.BaseSpeed} + RandomBelow(game.svc, kSpeedSpread));
  b.State = BrellokState::Rising;
}

}  // namespace

void Game::MoveBrelloks() {
  svc.SeedRandomFromClock();
  const int32_t H = frmMain().Height();
  int16_t rising = 0;
  for (Brellok& b : BrellokTable) {
    MoveSlot(b);
    if (b.State == BrellokState::Falling && b.Y > H) b.State = BrellokState::Free;
    if (b.State == BrellokState::Rising) ++rising;
    if (b.Y < kGameOverLine) GameOver();
  }
  if (!BreakTime && !AttackWave) {
    // Keys handled in the pump may pop brelloks; the pass still counts what it spawned.
    while (rising < MaxBrelloks) {
      const std::optional<int> slot = LowestFreeSlot(BrellokTable);
      if (!slot) break;
      SpawnRandomBrellok(*this, BrellokTable[*slot]);
      ++rising;
      svc.PumpEvents();
    }
  }
  if (AttackWave && !AnyRising(BrellokTable)) AttackWave = kFalse;
}

void Game::LaunchAttack() {
  const int p = RandomBelow(svc, kPatterns);
  const int16_t f = Saturate16(RandomBelow(svc, kFacings));
  const double W = frmMain().Width();
  const double H = frmMain().Height();
  const double w = PicWidth(Pic::imgBrellok0);
  for (int i = 0; i < kSlots; ++i) {
    Brellok& b = BrellokTable[i];
    if (b.State != BrellokState::Free) continue;  // brelloks already out keep their course
    const Place place = FormationPlace(p, i, W, H, w);
    b.X = RoundToField(place.x);
    b.Y = RoundToField(place.y);
    b.Letter = Saturate16(kLetterA + RandomBelow(svc, kLetters));
    b.Facing = f;
    b.Speed = BaseSpeed;  // one speed for all, so the formation keeps its shape
    b.State = BrellokState::Rising;
  }
}

void Game::PopAllBrelloks() {
  // Pops without points, wherever the brelloks stand, even below the window.
  for (Brellok& b : BrellokTable)
    if (b.State == BrellokState::Rising) b.State = BrellokState::Popped;
  PlayEffect(ProgramFile("Hit.wav").value_or(""), kSndAsync);
}

}  // namespace zanthorp
