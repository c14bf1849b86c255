// The brellok passes, random spawns, formation attacks and popping all, on the fake platform.
// The game window's outer size there is W 6030 x H 8175 twips; a brellok is w 1665 wide.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "fresh_game.h"
#include "game/state.h"

namespace zanthorp {
namespace {

constexpr int16_t H = 8175;
// This is 4365. A random spawn stays below it, at 4364 at most, while the last slot of a spread
// formation stands on it exactly.
constexpr int32_t kRoom = 6030 - 1665;  // W - w: where a left edge can stand

using S = BrellokState;

Brellok Make(S state, int16_t y, int16_t speed = 0, int16_t x = 0) {
  Brellok b;
  b.X = x;
  b.Y = y;
  b.Letter = 'k';
  b.Facing = 1;
  b.Speed = speed;
  b.State = state;
  return b;
}

bool operator==(const Brellok& a, const Brellok& b) {
  return a.X == b.X && a.Y == b.Y && a.Letter == b.Letter && a.Facing == b.Facing &&
         a.Speed == b.Speed && a.State == b.State;
}

class Brelloks : public ::testing::Test {
 protected:
  void SetUp() override {
    game.CreateMainWindow();
    // Drops what creating the window logged, so the tests see the entries of their own calls
    // alone.
    svc.log.clear();
  }
  Brellok& Slot(int i) { return game.BrellokTable[i]; }
  int Rising() const {
    int n = 0;
    for (const Brellok& b : game.BrellokTable) n += b.State == S::Rising;
    return n;
  }

  testing::FakeServices svc;
  Game game{svc};
};

// ---- movement

TEST_F(Brelloks, EachStateMovesItsOwnWayAndFallenOnesAreFreedOnlyPastH) {
  // A fall is added before the test against H, and the test is strict: H - 399 ends at H + 1 =
  // 8176 and is freed, H - 400 ends at H and stays. A popped brellok is tested where it stands, so
  // its Y does not change in that pass.
  struct Case {
    const char* what;
    Brellok before;
    S state;
    int16_t y;
  } cases[] = {
      {"rising climbs by its speed", Make(S::Rising, 5000, 80), S::Rising, 4920},
      {"popped starts falling where it was hit", Make(S::Popped, 5000), S::Falling, 5000},
      {"falling sinks 400", Make(S::Falling, 5000), S::Falling, 5400},
      {"falling to exactly H stays falling", Make(S::Falling, H - 400), S::Falling, H},
      {"falling past H is freed", Make(S::Falling, H - 399), S::Free, H + 1},
      {"popped below the window is freed unmoved", Make(S::Popped, H + 1), S::Free, H + 1},
      {"popped exactly at H only starts falling", Make(S::Popped, H), S::Falling, H},
      {"free keeps its old fields", Make(S::Free, 100, 80), S::Free, 100},
  };
  for (const Case& c : cases) {
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    g.BrellokTable[7] = c.before;
    g.MoveBrelloks();
    const Brellok& b = g.BrellokTable[7];
    EXPECT_EQ(b.State, c.state) << c.what;
    EXPECT_EQ(b.Y, c.y) << c.what;
    EXPECT_EQ(b.X, c.before.X) << c.what;
    EXPECT_EQ(b.Letter, c.before.Letter) << c.what;
  }
}

TEST_F(Brelloks, EveryPassSeedsTheGeneratorFirst) {
  game.MaxBrelloks = 1;
  game.MoveBrelloks();
  game.MoveBrelloks();
  EXPECT_EQ(svc.seeds, 2);
  ASSERT_FALSE(svc.log.empty());
  EXPECT_EQ(svc.log.front(), "Seed");
}

TEST_F(Brelloks, TheGameEndsOnlyAboveTheLineWhateverTheSlotsState) {
  // The line is -1500 and the comparison is strict, made after the slot's own move: -1400 - 100 is
  // still in play, -1901 + 400 = -1501 is not. The state does not matter, so even a free slot with
  // an old Y above the line ends the game.
  struct Case {
    Brellok b;
    bool ends;
  } cases[] = {
      {Make(S::Rising, -1400, 100), false},  // -1500 is still in play
      {Make(S::Rising, -1400, 101), true},   // -1501 is past the line
      {Make(S::Free, -1501), true},
      {Make(S::Falling, -1901), true},  // tested after its fall, at -1501
  };
  for (const Case& c : cases) {
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    g.BrellokTable[0] = c.b;
    if (c.ends)
      EXPECT_THROW(g.MoveBrelloks(), testing::ProgramEnded) << c.b.Y << " - " << c.b.Speed;
    else
      EXPECT_NO_THROW(g.MoveBrelloks()) << c.b.Y << " - " << c.b.Speed;
  }
}

TEST_F(Brelloks, GameOverComesBeforeTheLaterSlotsMove) {
  game.MaxBrelloks = 19;
  for (int i = 0; i < kSlots; ++i) Slot(i) = Make(S::Rising, 5000, 50);
  // -1450 - 60 = -1510 crosses the line in the middle of the table. Slots move in index order, so
  // 0 to 4 have moved by then and 6 onwards have not.
  Slot(5) = Make(S::Rising, -1450, 60);
  const auto before = game.BrellokTable;

  EXPECT_THROW(game.MoveBrelloks(), testing::ProgramEnded);

  for (int i = 0; i < 5; ++i) EXPECT_EQ(Slot(i).Y, 4950) << "slot " << i;
  EXPECT_EQ(Slot(5).Y, -1510);
  for (int i = 6; i < kSlots; ++i) EXPECT_TRUE(Slot(i) == before[i]) << "slot " << i;
  // The pass ended in the results, not in a spawn.
  EXPECT_NE(std::find(svc.log.begin(), svc.log.end(), "Sprite imgMessage2 1357.5 2000"), svc.log.end());
  EXPECT_EQ(std::count(svc.log.begin(), svc.log.end(), "Pump"), 2);
}

TEST_F(Brelloks, RisingBrellokPoppedBelowTheWindowIsFreedByTheNextPassWithoutMoving) {
  Slot(2) = Make(S::Rising, H + 300, 90);
  // Popping does not look at the height, so this slot at 8475 becomes Popped too; the pass then
  // finds it below H and frees it where it is.
  game.PopAllBrelloks();
  game.MoveBrelloks();
  EXPECT_EQ(Slot(2).State, S::Free);
  EXPECT_EQ(Slot(2).Y, H + 300);
}

// ---- random spawning

TEST_F(Brelloks, EmptyTableFillsTheLowestSlotsWithAPumpAfterEachSpawn) {
  game.MaxBrelloks = 5;
  game.BaseSpeed = 80;
  game.MoveBrelloks();

  for (int i = 0; i < 5; ++i) EXPECT_EQ(Slot(i).State, S::Rising) << "slot " << i;
  for (int i = 5; i < kSlots; ++i) EXPECT_EQ(Slot(i).State, S::Free) << "slot " << i;
  EXPECT_EQ(svc.pumps, 5);
  EXPECT_EQ(svc.randomDraws, 5 * 5);
  const std::vector<std::string> expected = {"Seed", "Pump", "Pump", "Pump", "Pump", "Pump"};
  EXPECT_EQ(svc.log, expected);
}

TEST_F(Brelloks, RandomSpawnDrawsItsFieldsInOrderAndWithinTheirRanges) {
  // A draw r becomes r * n rounded to a whole number, and a result of n wraps to 0. With 25
  // letters, 0.96 gives 24, which is 'y', while 0.99999 gives 24.99975, which rounds to 25 and
  // wraps to 'a'. In the same way 0.99999 * 1000 puts Y back at H.
  struct Case {
    const char* what;
    std::vector<double> r;  // X, Y, Letter, Facing, Speed
    Brellok expected;
  } cases[] = {
      {"r = 0", {0, 0, 0, 0, 0}, {0, H, 'a', 0, 80, S::Rising}},
      {"largest of each", {4364.0 / kRoom, 0.999, 0.96, 0.5, 0.99},
       {kRoom - 1, H + 999, 'y', 1, 80 + 99, S::Rising}},
      {"r close to 1 wraps to 0: never z", {0.99999, 0.99999, 0.99999, 0.99999, 0.99999},
       {0, H, 'a', 0, 80, S::Rising}},
  };
  for (const Case& c : cases) {
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    g.MaxBrelloks = 1;
    g.BaseSpeed = 80;
    s.randoms.assign(c.r.begin(), c.r.end());
    g.MoveBrelloks();
    const Brellok& b = g.BrellokTable[0];
    EXPECT_EQ(b.X, c.expected.X) << c.what;
    EXPECT_EQ(b.Y, c.expected.Y) << c.what;
    EXPECT_EQ(b.Letter, c.expected.Letter) << c.what;
    EXPECT_EQ(b.Facing, c.expected.Facing) << c.what;
    EXPECT_EQ(b.Speed, c.expected.Speed) << c.what;
    EXPECT_EQ(b.State, S::Rising) << c.what;
  }
}

TEST_F(Brelloks, SixteenBitFieldsStopAtTheirLimitsInsteadOfWrapping) {
  // 32600 + 400 = 33000 and 32700 + 200 = 32900 both exceed 32767 and stop there; the falling one
  // is then past H and freed in the same pass.
  Slot(5) = Make(S::Falling, 32600);
  Slot(1) = Make(S::Rising, 32700, -200);
  // Slot 1 is the one riser, so a maximum of 2 leaves room for one spawn, into slot 0, whose speed
  // of 32700 + 99 is capped as well.
  game.MaxBrelloks = 2;
  game.BaseSpeed = 32700;
  svc.randoms = {0, 0, 0, 0, 0.99};
  game.MoveBrelloks();
  EXPECT_EQ(Slot(5).Y, INT16_MAX);
  EXPECT_EQ(Slot(5).State, S::Free);
  EXPECT_EQ(Slot(1).Y, INT16_MAX);
  EXPECT_EQ(Slot(0).Speed, INT16_MAX) << "BaseSpeed + 99";

  game.MaxBrelloks = 0;
  // Left rising at its capped speed, slot 0 would cross the line itself and end the game before
  // slot 19 is reached.
  Slot(0).State = S::Free;
  Slot(19) = Make(S::Rising, -1400, 32767);  // a wrap would land far below the window
  EXPECT_THROW(game.MoveBrelloks(), testing::ProgramEnded);
  // -1400 - 32767 = -34167 stops at -32768; wrapped to 16 bits it would be 31369.
  EXPECT_EQ(Slot(19).Y, INT16_MIN);
}

TEST_F(Brelloks, PoppedBrellokDoesNotCountSoTheLowestFreeSlotIsFilled) {
  game.MaxBrelloks = 3;
  for (int i = 0; i < 3; ++i) Slot(i) = Make(S::Rising, 5000, 10);
  Slot(1).State = S::Popped;
  // The popped slot turns to Falling, so it is neither counted nor free: two risers against a
  // maximum of 3 give one spawn, and slot 3 is the lowest one free.
  game.MoveBrelloks();
  EXPECT_EQ(Slot(1).State, S::Falling);
  EXPECT_EQ(Slot(3).State, S::Rising);
  EXPECT_EQ(Slot(4).State, S::Free);
  EXPECT_EQ(svc.pumps, 1);
}

TEST_F(Brelloks, NoFreeSlotStopsSpawningWithoutAPump) {
  game.MaxBrelloks = 19;
  // Around Y 0 none of these is freed during the pass, so the table stays full although one riser
  // is far from the maximum of 19.
  for (int i = 0; i < kSlots; ++i) Slot(i) = Make(i % 2 ? S::Popped : S::Falling, 0);
  Slot(0) = Make(S::Rising, 5000, 10);
  game.MoveBrelloks();
  EXPECT_EQ(svc.pumps, 0);
  EXPECT_EQ(svc.randomDraws, 0);
  EXPECT_EQ(Rising(), 1);
}

TEST_F(Brelloks, NothingSpawnsInABreakOrAnAttack) {
  for (bool inBreak : {true, false}) {
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    g.MaxBrelloks = 5;
    (inBreak ? g.BreakTime : g.AttackWave) = kTrue;
    // In the attack case no brellok rises, so this same pass also ends the attack, yet it still
    // spawns nothing.
    g.MoveBrelloks();
    for (const Brellok& b : g.BrellokTable) EXPECT_EQ(b.State, S::Free) << inBreak;
    EXPECT_EQ(s.pumps, 0) << inBreak;
  }
}

TEST_F(Brelloks, WhatKeysDoDuringThePumpDoesNotStopThePassesSpawns) {
  // The pass settles its count of risers and looks at the break before it starts spawning, then
  // adds each spawn to that count, so popping during the pump buys no extra spawns. The maximum is
  // read anew: lowered to 2 in the first pump, it lets one more through, two in all.
  struct Case {
    const char* what;
    void (*duringPump)(Game&);
    int spawns;
  } cases[] = {
      {"pops do not lower the pass's count", [](Game& g) { g.PopAllBrelloks(); }, 3},
      {"a break or pause started in the pump is not seen",
       [](Game& g) { g.BreakTime = g.Paused = kTrue; }, 3},
      {"MaxBrelloks is read again before each spawn", [](Game& g) { g.MaxBrelloks = 2; }, 2},
  };
  for (const Case& c : cases) {
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    g.MaxBrelloks = 3;
    s.onPump = [&] { c.duringPump(g); };
    g.MoveBrelloks();
    EXPECT_EQ(s.pumps, c.spawns) << c.what;
    for (int i = 0; i < kSlots; ++i)
      EXPECT_EQ(g.BrellokTable[i].State != S::Free, i < c.spawns) << c.what << ", slot " << i;
  }
}

TEST_F(Brelloks, AttackEndsOnThePassAfterItsLastMemberIsPoppedAndSpawningResumesNext) {
  game.MaxBrelloks = 2;
  game.AttackWave = kTrue;
  Slot(0) = Make(S::Rising, 5000, 10);
  Slot(1) = Make(S::Rising, 5000, 10);

  game.MoveBrelloks();
  EXPECT_EQ(game.AttackWave, kTrue) << "members still rise";

  // The pass turns both to Falling and finds no riser left, which clears the flag. They still
  // occupy slots 0 and 1, so the pass after it fills 2 and 3.
  Slot(0).State = Slot(1).State = S::Popped;
  game.MoveBrelloks();
  EXPECT_EQ(game.AttackWave, kFalse);
  EXPECT_EQ(svc.pumps, 0) << "no spawn on the pass that ends the attack";

  game.MoveBrelloks();
  EXPECT_EQ(svc.pumps, 2);
  EXPECT_EQ(Slot(2).State, S::Rising);
  EXPECT_EQ(Slot(3).State, S::Rising);
}

// ---- formation attacks

struct Formation {
  int p;
  double r;  // the draw that picks p
};

TEST_F(Brelloks, FormationPatternsPlaceEverySlotByItsNumber) {
  // D = 4365: D / 19 * i and D / 3 * (i mod 4), rounded once.
  const int16_t row[kSlots] = {0,    230,  459,  689,  919,  1149, 1378, 1608, 1838, 2068,
                               2297, 2527, 2757, 2987, 3216, 3446, 3676, 3906, 4135, 4365};
  const int16_t stacks[4] = {0, 1455, 2910, 4365};
  for (const Formation f : {Formation{0, 0.0}, {1, 0.25}, {2, 0.5}, {3, 0.75}}) {
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    g.BaseSpeed = 77;
    s.randoms = {f.r, 0.5};  // facing 1
    // Scaled by 25 letters, i / 25 gives i; the extra 0.01 adds a quarter, which rounding drops
    // again.
    for (int i = 0; i < kSlots; ++i) s.randoms.push_back(i / 25.0 + 0.01);  // letter 'a' + i
    g.LaunchAttack();

    for (int i = 0; i < kSlots; ++i) {
      const Brellok& b = g.BrellokTable[i];
      // Pattern 0 puts all in the middle: 6030 / 2 - 832.5 = 2182.5, rounded to the even 2182.
      // Pattern 3 shares pattern 1's left edges and differs in height.
      const int16_t x[] = {2182, row[i], stacks[i % 4], row[i]};
      // Pattern 3 is a staircase: slot 0 starts 7600 below H and slot 19 at H itself, so at equal
      // speeds the last slot arrives first. The other patterns start level, 500 below.
      const int16_t y = f.p == 3 ? H + (19 - i) * 400 : H + 500;
      EXPECT_EQ(b.X, x[f.p]) << "pattern " << f.p << ", slot " << i;
      EXPECT_EQ(b.Y, y) << "pattern " << f.p << ", slot " << i;
      EXPECT_EQ(b.Letter, 'a' + i) << "pattern " << f.p << ", slot " << i;
      EXPECT_EQ(b.Facing, 1);
      EXPECT_EQ(b.Speed, 77);
      EXPECT_EQ(b.State, S::Rising);
    }
    EXPECT_EQ(s.randomDraws, 2 + kSlots);
    EXPECT_EQ(s.seeds, 0);
    EXPECT_EQ(s.pumps, 0);
    EXPECT_TRUE(s.sounds.empty());
    // LaunchAttack does not set the flag that holds back random spawns; a caller that wants them
    // held back has to set it.
    EXPECT_EQ(g.AttackWave, kFalse);
  }
}

TEST_F(Brelloks, MiddleStackRoundsAHalfToTheEvenNeighbour) {
  struct Case {
    int32_t clientWidth;  // W = clientWidth + 90
    int16_t x;            // W / 2 - 832.5
  } cases[] = {{5940, 2182}, {5941, 2183}, {5942, 2184}};
  for (const Case& c : cases) {
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    // The width changes after the window was created, so it has to be read at launch. W 6030, 6031
    // and 6032 give 2182.5, 2183 and 2183.5 before rounding.
    s.forms.back()->design.clientWidth = c.clientWidth;
    g.LaunchAttack();  // every draw 0: pattern 0
    for (const Brellok& b : g.BrellokTable) EXPECT_EQ(b.X, c.x) << "W " << c.clientWidth + 90;
  }
}

TEST_F(Brelloks, FormationLeavesOccupiedSlotsAsTheyAre) {
  Slot(3) = Make(S::Rising, 4000, 33, 1234);
  Slot(7) = Make(S::Falling, 6000, 0, 99);
  const Brellok three = Slot(3), seven = Slot(7);
  svc.randoms = {0.25, 0};  // pattern 1, facing 0
  game.LaunchAttack();

  EXPECT_TRUE(Slot(3) == three);
  EXPECT_TRUE(Slot(7) == seven);
  // Left edges go by slot number, not by how many were placed: slot 4 stands at 4 * 4365 / 19 =
  // 918.9, rounded to 919, although slot 3 was passed over.
  EXPECT_EQ(Slot(4).X, 919);
  EXPECT_EQ(Slot(8).X, 1838);
  EXPECT_EQ(Slot(19).X, 4365);
  EXPECT_EQ(Rising(), 19);  // slot 3 rose already; 18 joined
  EXPECT_EQ(svc.randomDraws, 2 + 18);
}

// ---- popping all

TEST_F(Brelloks, PopAllPopsOnlyRisingBrelloksWithoutPointsAndAlwaysPlaysTheHit) {
  game.Score = 12;
  game.HitsSinceAttack = 40;
  // Slots 0 and 3 lie outside the window, above and below it, and are popped all the same.
  Slot(0) = Make(S::Rising, -1000, 50);
  Slot(1) = Make(S::Falling, 3000);
  Slot(2) = Make(S::Popped, 3000);
  Slot(3) = Make(S::Rising, H + 900, 50);
  game.PopAllBrelloks();

  EXPECT_EQ(Slot(0).State, S::Popped);
  EXPECT_EQ(Slot(1).State, S::Falling);
  EXPECT_EQ(Slot(2).State, S::Popped);
  EXPECT_EQ(Slot(3).State, S::Popped);
  EXPECT_EQ(Slot(4).State, S::Free);
  EXPECT_EQ(game.Score, 12);
  EXPECT_EQ(game.HitsSinceAttack, 40);

  game.PopAllBrelloks();  // nothing rising: the hit still sounds
  const std::vector<std::string> sounds = {"/prog/Hit.wav 1", "/prog/Hit.wav 1"};
  EXPECT_EQ(svc.sounds, sounds);
}

}  // namespace
}  // namespace zanthorp
