// The key handler, the pause screen and the pinch ball's bee sweep, on the fake game window
// (outer size W 6030 x H 8175 twips).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "fresh_game.h"
#include "game/state.h"

namespace zanthorp {
namespace {

using S = BrellokState;
using testing::DrawOp;

// W and H feed the worked numbers below: a letter pops a brellok only while its Y is under H, the
// bees start at W or up to 999 twips to its right, and the pause banner is centred on both sizes.
constexpr int16_t W = 6030;
constexpr int16_t H = 8175;
constexpr int16_t kEsc = 27;
constexpr int16_t kEnter = 13;
const std::string kHitSound = "/prog/Hit.wav 1";

// The key handler judges a brellok by its state, letter and Y, so those are the parameters. X and
// Speed are fixed because no expectation here depends on them. The default Y of 1000 lies well
// above H, so a rising brellok made with it can be popped by its letter.
Brellok Make(S state, char letter, int16_t y = 1000) {
  Brellok b;
  b.X = 300;
  b.Y = y;
  b.Letter = letter;
  b.Speed = 60;
  b.State = state;
  return b;
}

// Creates the game window without running the intro, so no banner, pump or sleep is on record when
// a test starts. BaseSpeed begins at 80, far enough from its limits that one miss (81) and one
// sweep (50) leave different values.
class Keys : public ::testing::Test {
 protected:
  void SetUp() override {
    game.CreateMainWindow();
    game.BaseSpeed = 80;
  }
  testing::FakeForm& Window() { return *svc.forms.back(); }
  Brellok& Slot(int i) { return game.BrellokTable[i]; }
  int Popped() const {
    return static_cast<int>(std::count_if(game.BrellokTable.begin(), game.BrellokTable.end(),
                                          [](const Brellok& b) { return b.State == S::Popped; }));
  }
  // Counts over everything drawn since the window was created, not just the last action, so a test
  // that acts twice compares running totals.
  int Count(DrawOp::Kind kind) const {
    const auto& ops = svc.forms.back()->ops;
    return static_cast<int>(std::count_if(ops.begin(), ops.end(),
                                          [&](const DrawOp& op) { return op.kind == kind; }));
  }

  // Must be declared before the game, which is constructed from it: members are built in order of
  // declaration and destroyed in reverse.
  testing::FakeServices svc;
  Game game{svc};
};

// ---- the key handler's order

enum class Outcome { PauseToggled, Ignored, Sweep, Hit, Miss };

// Each row gets one rising 'a', Score 10 and BaseSpeed 80, so the outcomes can't be mistaken for
// one another: a hit gives 11 and 80, a miss 9 and 81, a sweep 10 and 50. The pause is tested
// before the break, the break before Enter and letters. The keys 65 + 256 and 65 - 256 share their
// low byte with 'A', so they would pop the balloon if the code were cut down to a char.
TEST_F(Keys, EachKeyInEachPhaseHasItsOneOutcome) {
  struct Case {
    const char* what;
    int16_t paused, breakTime, balls, key;
    Outcome outcome;
  } cases[] = {
      {"Esc in play", kFalse, kFalse, 1, kEsc, Outcome::PauseToggled},
      {"Esc in a break", kFalse, kTrue, 1, kEsc, Outcome::PauseToggled},
      {"Esc in a pause resumes", kTrue, kFalse, 1, kEsc, Outcome::PauseToggled},
      {"Esc in a pause during a break", kTrue, kTrue, 1, kEsc, Outcome::PauseToggled},
      {"a letter in a pause", kTrue, kFalse, 1, 'A', Outcome::Ignored},
      {"Enter in a pause", kTrue, kFalse, 1, kEnter, Outcome::Ignored},
      {"a letter in a break", kFalse, kTrue, 1, 'A', Outcome::Ignored},
      {"Enter in a break", kFalse, kTrue, 1, kEnter, Outcome::Ignored},
      {"a miss key in a break", kFalse, kTrue, 1, 'Z', Outcome::Ignored},
      {"Enter with a ball", kFalse, kFalse, 1, kEnter, Outcome::Sweep},
      {"Enter with no ball", kFalse, kFalse, 0, kEnter, Outcome::Miss},
      {"Enter with a negative count of balls", kFalse, kFalse, -1, kEnter, Outcome::Miss},
      {"the balloon's letter", kFalse, kFalse, 1, 'A', Outcome::Hit},
      {"a letter no balloon bears", kFalse, kFalse, 1, 'B', Outcome::Miss},
      {"Z", kFalse, kFalse, 1, 90, Outcome::Miss},
      {"digit 0", kFalse, kFalse, 1, 48, Outcome::Miss},
      {"digit 9", kFalse, kFalse, 1, 57, Outcome::Miss},
      {"keypad 0", kFalse, kFalse, 1, 96, Outcome::Miss},
      {"keypad 1 reads as a but never matches", kFalse, kFalse, 1, 97, Outcome::Miss},
      {"keypad 9", kFalse, kFalse, 1, 105, Outcome::Miss},
      {"F1", kFalse, kFalse, 1, 112, Outcome::Miss},
      {"F12", kFalse, kFalse, 1, 123, Outcome::Miss},
      {"Shift", kFalse, kFalse, 1, 16, Outcome::Miss},
      {"A plus 256", kFalse, kFalse, 1, 65 + 256, Outcome::Miss},
      {"A minus 256", kFalse, kFalse, 1, 65 - 256, Outcome::Miss},
      {"-1", kFalse, kFalse, 1, -1, Outcome::Miss},
      {"the lowest code", kFalse, kFalse, 1, INT16_MIN, Outcome::Miss},
      {"the highest code", kFalse, kFalse, 1, INT16_MAX, Outcome::Miss},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each row, since pause, flash and counters left by one key would change what
    // the next key does.
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    g.Paused = c.paused;
    g.BreakTime = c.breakTime;
    g.PinchBalls = c.balls;
    g.BaseSpeed = 80;
    g.Score = 10;
    g.BrellokTable[4] = Make(S::Rising, 'a');
    auto& w = *s.forms.back();
    const std::string caption = w.caption;

    g.KeyDown(c.key, 0);

    const bool swept = c.outcome == Outcome::Sweep;
    const bool hit = c.outcome == Outcome::Hit;
    const bool miss = c.outcome == Outcome::Miss;
    // The expected flag is the bitwise complement of the old one, so this relies on ~kFalse being
    // kTrue and the reverse, as with 0 and -1.
    const int16_t paused = c.outcome == Outcome::PauseToggled ? ~c.paused : c.paused;
    EXPECT_EQ(g.Paused, paused);
    EXPECT_EQ(g.BreakTime, c.breakTime);
    EXPECT_EQ(g.BrellokTable[4].State, swept || hit ? S::Popped : S::Rising);
    EXPECT_EQ(g.Score, hit ? 11 : miss ? 9 : 10);
    EXPECT_EQ(g.HitsSinceAttack, hit ? 1 : 0);
    EXPECT_EQ(g.MissCount, miss ? 1 : 0);
    EXPECT_EQ(g.MissFlash, miss ? kTrue : kFalse);
    // A sweep takes 50 off but leaves at least 50: 80 - 50 = 30, which is raised to 50.
    EXPECT_EQ(g.BaseSpeed, miss ? 81 : swept ? 50 : 80);
    EXPECT_EQ(g.PinchBalls, swept ? c.balls - 1 : c.balls);
    EXPECT_EQ(s.sounds, swept || hit ? std::vector<std::string>{kHitSound}
                                     : std::vector<std::string>{});
    // The pause screen is drawn when resuming as well as when pausing. Its place is (6030 - 2925)
    // / 2 = 1552.5 across and (8175 - 810) / 2 = 3682.5 down. A sweep draws whole frames, so its
    // drawing and caption are left to the sweep tests.
    if (c.outcome == Outcome::PauseToggled) {
      EXPECT_EQ(testing::FakeForm::Sprites(w.ops), std::vector<std::string>{"imgPause@1552.5,3682.5"});
    } else if (!swept) {
      EXPECT_TRUE(w.ops.empty());
    }
    if (!swept) {
      EXPECT_EQ(w.caption, caption);
    }
  }
}

// Twenty rising brelloks bear a to t; each of the 65536 key codes is tested against them.
TEST_F(Keys, OnlyTheCapitalCodeOfABalloonsLetterPopsItWhateverTheKeyCode) {
  // The counter is wider than the key code on purpose: an int16_t could never exceed INT16_MAX, so
  // the loop would not end.
  for (int32_t key = INT16_MIN; key <= INT16_MAX; ++key) {
    // Esc would pause the game, and the keys after it would then be ignored.
    if (key == kEsc) continue;
    // All slots are made again for each key, because a hit leaves its slot popped. Enter stays in
    // the range and must pop nothing, which holds only while the game starts without a pinch ball:
    // a sweep would pop all twenty.
    for (int i = 0; i < kSlots; ++i) Slot(i) = Make(S::Rising, static_cast<char>('a' + i));
    game.KeyDown(static_cast<int16_t>(key), 0);
    // Slot i bears 'a' + i, so key 'C' (67) must pop slot 2 and no other. Capitals past the last
    // slot's letter are misses like any other key.
    const bool capital = key >= 'A' && key < 'A' + kSlots;
    ASSERT_EQ(Popped(), capital ? 1 : 0) << "key " << key;
    if (capital) {
      ASSERT_EQ(Slot(key - 'A').State, S::Popped) << "key " << key;
    }
  }
}

// ---- hits

TEST_F(Keys, OneLetterPopsEveryRisingBrellokBearingItAndPlaysOneSound) {
  // Three of the five 'k' brelloks are rising and above the outer height, so one press scores
  // three: 5 becomes 8 and 150 becomes 153. The popped and the falling 'k' and the rising 'j' must
  // not count.
  Slot(0) = Make(S::Rising, 'k');
  Slot(3) = Make(S::Popped, 'k');
  Slot(7) = Make(S::Rising, 'k', -1400);  // above the drawing area: still poppable
  Slot(8) = Make(S::Rising, 'j');
  Slot(12) = Make(S::Falling, 'k');
  Slot(19) = Make(S::Rising, 'k', H - 1);  // not yet in view
  game.Score = 5;
  game.HitsSinceAttack = 150;

  game.KeyDown('K', 0);

  EXPECT_EQ(Slot(0).State, S::Popped);
  EXPECT_EQ(Slot(7).State, S::Popped);
  EXPECT_EQ(Slot(19).State, S::Popped);
  EXPECT_EQ(Slot(8).State, S::Rising);
  EXPECT_EQ(Slot(12).State, S::Falling);
  EXPECT_EQ(game.Score, 8);
  EXPECT_EQ(game.HitsSinceAttack, 153);
  EXPECT_EQ(svc.sounds, std::vector<std::string>{kHitSound});
  EXPECT_EQ(game.MissCount, 0);
  EXPECT_EQ(game.MissFlash, kFalse);
  EXPECT_EQ(game.BaseSpeed, 80);
}

// The limit is strict: Y 8174 pops and Y 8175 does not. There is no limit upwards, so even
// INT16_MIN counts as in reach.
TEST_F(Keys, ABrellokPopsOnlyWhileItsTopIsAboveTheWindowsOuterHeight) {
  struct Case {
    int16_t y;
    bool pops;
  } cases[] = {{H, false}, {H + 500, false}, {INT16_MAX, false},
               {H - 1, true}, {0, true}, {-1500, true}, {INT16_MIN, true}};
  for (const Case& c : cases) {
    Slot(0) = Make(S::Rising, 'c', c.y);
    game.KeyDown('C', 0);
    EXPECT_EQ(Slot(0).State, c.pops ? S::Popped : S::Rising) << "Y " << c.y;
  }
}

// Two pops from one below the maximum: the first reaches it and the second must leave it there
// instead of overflowing.
TEST_F(Keys, HitCountersStopAtTheirLimits) {
  Slot(0) = Make(S::Rising, 'a');
  Slot(1) = Make(S::Rising, 'a');
  game.Score = INT32_MAX - 1;
  game.HitsSinceAttack = INT16_MAX - 1;
  game.KeyDown('A', 0);
  EXPECT_EQ(game.Score, INT32_MAX);
  EXPECT_EQ(game.HitsSinceAttack, INT16_MAX);
}

// ---- misses

TEST_F(Keys, AMissChangesEachCounterByItsOwnOldValue) {
  // Score falls only while above -99, speed rises only while below 500 and misses only while below
  // 100000. A value already beyond its limit is left alone, not pulled back: -150, 700 and 250000
  // stay. The last row shows that the lowest Score doesn't wrap round when a miss would take a
  // point.
  struct Case {
    int32_t score;
    int16_t speed;
    int32_t misses;
    int32_t scoreAfter;
    int16_t speedAfter;
    int32_t missesAfter;
  } cases[] = {
      {-98, 499, 99999, -99, 500, 100000},
      {-99, 500, 100000, -99, 500, 100000},
      {-150, 700, 250000, -150, 700, 250000},
      {0, 0, 0, -1, 1, 1},
      {INT32_MIN, INT16_MIN, INT32_MIN, INT32_MIN, INT16_MIN + 1, INT32_MIN + 1},
  };
  for (const Case& c : cases) {
    game.Score = c.score;
    game.BaseSpeed = c.speed;
    game.MissCount = c.misses;
    game.MissFlash = kFalse;
    game.KeyDown('Q', 0);
    EXPECT_EQ(game.Score, c.scoreAfter) << "from score " << c.score;
    EXPECT_EQ(game.BaseSpeed, c.speedAfter) << "from speed " << c.speed;
    EXPECT_EQ(game.MissCount, c.missesAfter) << "from misses " << c.misses;
    EXPECT_EQ(game.MissFlash, kTrue);
  }
  EXPECT_TRUE(svc.sounds.empty());
}

// The first press pops the brellok for one point. It is no longer rising, so the two repeats find
// nothing and cost a point each: 1 - 2 = -1.
TEST_F(Keys, AHeldLetterPopsOnceAndThenEveryRepeatIsAMiss) {
  Slot(2) = Make(S::Rising, 'r');
  for (int i = 0; i < 3; ++i) game.KeyDown('R', 0);
  EXPECT_EQ(game.Score, 1 - 2);
  EXPECT_EQ(game.MissCount, 2);
  EXPECT_EQ(svc.sounds.size(), 1u);
}

// ---- pause

TEST_F(Keys, PauseScreenIsTheBackgroundAndTheCentredBannerWithoutARepaint) {
  // A marker text: if either key press rewrote the caption, the check at the end would see it.
  Window().caption = "last frame";
  game.KeyDown(kEsc, 0);
  game.KeyDown(kEsc, 0);
  // Two presses, pause then resume, each draw a clear and a banner, so the clears are at 0 and 2
  // and the banners at 1 and 3.
  ASSERT_EQ(Window().ops.size(), 4u);
  for (int i : {0, 2}) {
    EXPECT_EQ(Window().ops[i].kind, DrawOp::Clear);
    const DrawOp& banner = Window().ops[i + 1];
    EXPECT_EQ(banner.kind, DrawOp::Sprite);
    EXPECT_EQ(banner.mask, Pic::imgPauseMask);
    EXPECT_EQ(banner.picture, Pic::imgPause);
    EXPECT_EQ(banner.x, (W - 2925) / 2.0);  // the fraction is kept
    EXPECT_EQ(banner.y, (H - 810) / 2.0);
  }
  EXPECT_EQ(game.Paused, kFalse);
  EXPECT_EQ(Window().caption, "last frame");
  EXPECT_EQ(svc.pumps, 0);
}

// ---- the bee sweep

// Randoms for the set-up: per bee the draws for X (of 1000), Y (of H) and Speed (of 300).
struct BeeStart {
  // Fractions from 0 up to 1 that the fake hands out in place of random numbers. A bee starts at X
  // = W + 1000 * x and Y = H * y, with speed 200 + 300 * speed.
  double x, y, speed;
};
// Queues three draws per bee in the order the sweep takes them. All bees are set up before the
// first wobble is drawn, so a list of twenty covers exactly the set-up. With a shorter list the
// remaining bees use draws past the end of the queue, which the table below counts on being 0.
void ScriptBees(testing::FakeServices& svc, const std::vector<BeeStart>& bees) {
  for (const BeeStart& b : bees) svc.randoms.insert(svc.randoms.end(), {b.x, b.y, b.speed});
}
constexpr double kSlow = 0.0;           // speed 200
constexpr double kSpeed201 = 1 / 300.0;  // RandomBelow(300) = 1
constexpr double kFast = 0.99;          // speed 200 + 297
constexpr double kFar = 0.999;          // X = W + 999

// A bee is gone once X is 0 or less, and the sweep ends with the pass in which the last one goes.
// At speed 200 from 6030, pass 30 leaves it at 30 and pass 31 at -170, so 31 passes; at 201, pass
// 30 lands on 0 exactly. The wobble moves bees up and down only, so it can't alter the length.
TEST_F(Keys, SweepRunsUntilThePassThatTakesTheLastBeePastTheLeftEdge) {
  struct Case {
    const char* what;
    std::vector<BeeStart> bees;  // the bees not given start at W with speed 200
    int passes;
  } cases[] = {
      {"every bee at W with speed 200: ceil(6030 / 200)", {}, 31},
      {"every bee fast: ceil(6030 / 497)", std::vector<BeeStart>(20, {0, 0, kFast}), 13},
      {"a bee reaching X 0 exactly has left: 6030 / 201", std::vector<BeeStart>(20, {0, 0, kSpeed201}), 30},
      {"the slowest bee sets the length", [] {
         std::vector<BeeStart> b(20, {0, 0, kFast});
         b[7] = {0, 0, kSlow};
         return b;
       }(), 31},
      {"the farthest slow bee: ceil(7029 / 200)", [] {
         std::vector<BeeStart> b(20, {0, 0, kFast});
         b[19] = {kFar, 0, kSlow};
         return b;
       }(), 36},
  };
  for (const Case& c : cases) {
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    ScriptBees(s, c.bees);
    // Called directly, so the key handler's test for a remaining ball plays no part.
    g.UsePinchBall();
    int clears = 0, repaints = 0;
    for (const DrawOp& op : s.forms.back()->ops) {
      clears += op.kind == DrawOp::Clear;
      repaints += op.kind == DrawOp::Repaint;
    }
    EXPECT_EQ(clears, c.passes) << c.what;
    EXPECT_EQ(repaints, c.passes) << c.what;
    // The sweep neither pumps events nor sleeps, so no key or timer event can come in between its
    // passes.
    EXPECT_EQ(s.pumps, 0) << c.what;
    EXPECT_TRUE(s.sleeps.empty()) << c.what;
  }
}

TEST_F(Keys, EachPassIsAWholeFrameThenTheTwentyBeesInOrderThenARepaint) {
  game.PinchBalls = 2;
  game.MissFlash = kTrue;  // a pending miss banner shows in the first pass only
  Slot(0) = Make(S::Rising, 'a');
  // Bee 0 starts at (W + 500, 4088) with speed 350 and wobbles +99 on the first pass; every
  // other draw is 0: start at (W, 0), speed 200, wobble -100.
  svc.randoms = {0.5, 0.5, 0.5};
  // Twenty bees take three set-up draws each, 60 in all, so the next one queued is bee 0's first
  // wobble: 0.995 of 200 gives 199, less 100 is +99.
  svc.randoms.resize(60, 0.0);
  svc.randoms.push_back(0.995);

  game.KeyDown(kEnter, 0);

  const auto& ops = Window().ops;
  std::vector<std::vector<DrawOp>> passes;
  for (const DrawOp& op : ops) {
    // Each clear opens a new pass. Anything drawn before the first clear would have no pass to go
    // into, hence the assertion below.
    if (op.kind == DrawOp::Clear) passes.emplace_back();
    ASSERT_FALSE(passes.empty()) << "a pass begins with the frame's clear";
    passes.back().push_back(op);
  }
  ASSERT_EQ(passes.size(), 31u);
  for (size_t p = 0; p < passes.size(); ++p) {
    SCOPED_TRACE("pass " + std::to_string(p + 1));
    const auto& pass = passes[p];
    const auto sprites = testing::FakeForm::Sprites(pass);
    // Tree, Hina, ball and twenty bees are the least a pass can hold; brelloks and the miss banner
    // come on top, so the bees are found by counting from the end.
    ASSERT_GE(sprites.size(), 23u);
    EXPECT_EQ(sprites[0], "imgTree@500,500");
    EXPECT_EQ(sprites[1], p % 2 == 0 ? "imgHina0@2640,100" : "imgHina1@2640,100");
    EXPECT_EQ(std::count(sprites.begin(), sprites.end(), "imgPinchBall@5320,100"), 1);
    EXPECT_EQ(std::count_if(sprites.begin(), sprites.end(),
                            [](const std::string& s) { return s.rfind("imgMiss@", 0) == 0; }),
              p == 0 ? 1 : 0);
    EXPECT_EQ(pass.back().kind, DrawOp::Repaint);
    // Passes count from 1 here because bees move before they are drawn: the first pass already
    // shows them at W - 200, and the last, k = 31, at (-170, -3100).
    const int32_t k = static_cast<int32_t>(p) + 1;
    // Bee 0 has its own start and is checked after the loop: 6530 - 350 = 6180 across, 4088 + 99 =
    // 4187 down.
    for (int b = 1; b < 20; ++b) {
      const std::string bee = "imgBee@" + std::to_string(W - 200 * k) + "," + std::to_string(-100 * k);
      EXPECT_EQ(sprites[sprites.size() - 20 + b], bee);
    }
    // The repaint is the last operation and the twenty bees come right before it, so this is bee
    // 0.
    EXPECT_EQ(pass[pass.size() - 21].mask, Pic::imgBeeMask);
  }
  EXPECT_EQ(testing::FakeForm::Sprites(passes[0])[testing::FakeForm::Sprites(passes[0]).size() - 20],
            "imgBee@6180,4187");
  EXPECT_EQ(game.HinaFrame, kTrue);  // 31 frames from false
}

// The drop is 50 with a floor of 50: 101 gives 51, 100 gives 50, and INT16_MIN also gives 50, so
// the subtraction must not wrap in 16 bits. Unlike a letter, a sweep has no height limit and earns
// neither score nor hits towards the next attack.
TEST_F(Keys, AfterTheSweepTheSpeedDropsTheBallIsSpentAndEveryRisingBrellokPops) {
  struct Case {
    int16_t speed, after;
  } cases[] = {{30, 50}, {100, 50}, {101, 51}, {150, 100}, {-20, 50}, {INT16_MIN, 50},
               {INT16_MAX, INT16_MAX - 50}};
  for (const Case& c : cases) {
    testing::FreshGame fresh;
    auto& [s, g] = fresh;
    g.BaseSpeed = c.speed;
    g.PinchBalls = 3;
    g.Score = 7;
    g.HitsSinceAttack = 4;
    g.BrellokTable[0] = Make(S::Rising, 'a', H + 900);  // below the window: still popped
    g.BrellokTable[5] = Make(S::Rising, 'b', -1000);
    g.BrellokTable[6] = Make(S::Falling, 'c');
    g.UsePinchBall();
    EXPECT_EQ(g.BaseSpeed, c.after) << "from " << c.speed;
    EXPECT_EQ(g.PinchBalls, 2);
    EXPECT_EQ(g.BrellokTable[0].State, S::Popped);
    EXPECT_EQ(g.BrellokTable[5].State, S::Popped);
    EXPECT_EQ(g.BrellokTable[6].State, S::Falling);
    EXPECT_EQ(g.Score, 7);
    EXPECT_EQ(g.HitsSinceAttack, 4);
    EXPECT_EQ(s.sounds, std::vector<std::string>{kHitSound});
  }
}

TEST_F(Keys, TheLastBallSendsTheBeesWithNothingRisingAndTheNextEnterIsAMiss) {
  game.PinchBalls = 1;
  game.KeyDown(kEnter, 0);
  EXPECT_EQ(game.PinchBalls, 0);
  EXPECT_EQ(game.BaseSpeed, 50);
  EXPECT_EQ(svc.sounds, std::vector<std::string>{kHitSound});  // even with nothing to pop
  // No random numbers are queued, so the bees start at W with speed 200 and need 31 passes. The
  // total must still be 31 after the second Enter, which finds no ball.
  EXPECT_EQ(Count(DrawOp::Repaint), 31);

  game.KeyDown(kEnter, 0);
  EXPECT_EQ(game.PinchBalls, 0);
  EXPECT_EQ(game.MissCount, 1);
  EXPECT_EQ(game.BaseSpeed, 51);
  EXPECT_EQ(svc.sounds.size(), 1u);
  EXPECT_EQ(Count(DrawOp::Repaint), 31);
}

}  // namespace
}  // namespace zanthorp
