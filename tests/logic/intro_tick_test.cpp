// The game window's intro (banners, blocking waits, the timer set last) and the tick's rhythm
// of play periods, breaks and formation attacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fake_platform.h"
#include "fresh_game.h"
#include "game/state.h"

namespace zanthorp {
namespace {

using testing::FakeServices;

TEST(Intro, CentresShowsHoldsBothBannersThenStartsTheTimer) {
  FakeServices svc;
  Game game(svc);
  game.ShowMainWindow();
  const std::vector<std::string> expected = {
      "Create [ ZANTHORP ] スコア : 0点   ミス : 0回",
      "Centre",
      "Show [ ZANTHORP ] スコア : 0点   ミス : 0回",
      "Clear",
      "Sprite imgMessage0 1357.5 2000",  // 6030 / 2 - 3315 / 2: the fraction is kept
      "Pump",
      "Sleep 3000",
      "Clear",
      "Sprite imgMessage1 1357.5 2000",
      "Pump",
      "Sleep 1000",
      "Timer 100",
  };
  EXPECT_EQ(svc.log, expected);
  EXPECT_EQ(svc.forms.back()->ops[1].mask, Pic::imgMessageMask0);
}

TEST(Intro, AnEscHandledInABannersPumpStartsTheGamePaused) {
  FakeServices svc;
  Game game(svc);
  bool pressed = false;
  svc.onPump = [&] {
    if (!pressed) game.KeyDown(27, 0);
    pressed = true;
  };
  game.ShowMainWindow();
  ASSERT_EQ(game.Paused, kTrue);
  game.Tick();
  EXPECT_EQ(game.TickCount, 0);
}

// Runs ticks with nothing rising (no brellok can end the game) and records the phase of each.
class TickRhythm : public ::testing::Test {
 protected:
  void SetUp() override {
    game.CreateMainWindow();
    game.MaxBrelloks = 0;
    game.BaseSpeed = 0;
  }
  // Counted ticks on which a break began.
  std::vector<int> BreakStarts(int ticks) {
    std::vector<int> starts;
    for (int t = 1; t <= ticks; ++t) {
      const int16_t before = game.BreakTime;
      game.Tick();
      if (!before && game.BreakTime) starts.push_back(t);
      if (before && !game.BreakTime) ends.push_back(t);
    }
    return starts;
  }
  FakeServices svc;
  Game game{svc};
  std::vector<int> ends;  // counted ticks on which play came back
};

TEST_F(TickRhythm, BreaksBeginOnTick302AndEvery353TicksAfterAndLast51Ticks) {
  EXPECT_EQ(BreakStarts(1060), (std::vector<int>{302, 655, 1008}));
  EXPECT_EQ(ends, (std::vector<int>{353, 706, 1059}));
}

TEST_F(TickRhythm, PausedTicksDoNotCount) {
  BreakStarts(320);  // into the first break
  ASSERT_TRUE(game.BreakTime);
  game.Paused = kTrue;
  BreakStarts(500);
  EXPECT_EQ(game.TickCount, 18);
  game.Paused = kFalse;
  BreakStarts(33);  // the break's remaining ticks, then play
  EXPECT_EQ(ends, (std::vector<int>{33}));
}

TEST_F(TickRhythm, ABreakSpeedsUpAndAddsABrellokUpTo19) {
  game.MaxBrelloks = 17;  // they spawn at speed 0 and 5, far too slow to end the game here
  BreakStarts(302);
  EXPECT_EQ(game.MaxBrelloks, 18);
  EXPECT_EQ(game.BaseSpeed, 5);
  BreakStarts(353);
  EXPECT_EQ(game.MaxBrelloks, 19);
  EXPECT_EQ(game.BaseSpeed, 10);
  BreakStarts(353);
  EXPECT_EQ(game.MaxBrelloks, 19);
  EXPECT_EQ(game.BaseSpeed, 15);
}

TEST_F(TickRhythm, BaseSpeedStopsAtThe16BitLimit) {
  game.TickCount = 150;
  game.PeriodCount = 1;
  game.BaseSpeed = 32765;
  game.Tick();
  ASSERT_TRUE(game.BreakTime);
  EXPECT_EQ(game.BaseSpeed, 32767);
}

TEST_F(TickRhythm, ABreakStartPopsEveryRisingBrellokAndPlaysTheHit) {
  game.BrellokTable[4] = {100, 5000, 'c', 0, 0, BrellokState::Rising};
  BreakStarts(301);
  svc.sounds.clear();
  BreakStarts(1);
  // Popped before the frame, so the same tick's movement already lets it fall.
  EXPECT_EQ(game.BrellokTable[4].State, BrellokState::Falling);
  EXPECT_EQ(svc.sounds, (std::vector<std::string>{"/prog/Hit.wav 1"}));
}

TEST_F(TickRhythm, AFormationComesOnlyAfterMoreThan150Hits) {
  struct Case {
    int16_t hits;
    bool attack;
  } cases[] = {{150, false}, {151, true}};
  for (const Case& c : cases) {
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    g.BaseSpeed = 0;
    for (int t = 0; t < 352; ++t) g.Tick();
    ASSERT_TRUE(g.BreakTime);
    g.HitsSinceAttack = c.hits;
    g.Tick();  // tick 353 ends the break
    ASSERT_FALSE(g.BreakTime);
    const auto rising = std::count_if(g.BrellokTable.begin(), g.BrellokTable.end(),
                                      [](const Brellok& b) { return b.State == BrellokState::Rising; });
    EXPECT_EQ(g.HitsSinceAttack, c.attack ? 0 : c.hits) << c.hits;
    EXPECT_EQ(g.AttackWave, c.attack ? kTrue : kFalse) << c.hits;
    // Without a formation, random spawning resumes with the one brellok the break added.
    EXPECT_EQ(rising, c.attack ? kSlots : 1) << c.hits;
  }
}

}  // namespace
}  // namespace zanthorp
