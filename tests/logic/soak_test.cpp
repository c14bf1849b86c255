// A long headless run of the game at each level: random keys between the ticks and inside the
// event pumps, random numbers from a fixed seed, one game after another. After every call the
// state must still be a state the game can be in, and every brellok must have moved only as a
// tick or a key can move it. ZANTHORP_SOAK_TICKS sets the ticks per level, ZANTHORP_SOAK_SEED
// the seed.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "fake_platform.h"
#include "game/state.h"
#include "platform/sprites.h"

namespace zanthorp {
namespace {

using S = BrellokState;

// Runs one Soak per level, which plays until its ticks are spent or a rule breaks. Each round of
// Play sends up to three keys, rarely a menu item, then one tick. Key and TickOnce take a Before
// copy, make the call and pass the copy to CheckKey or CheckMoves, while CheckState judges the new
// state alone. Fail keeps the first broken rule, and that stops the run. When a game ends the
// program, ProgramEnded is thrown, its Run is dropped and a new one is made. All chance comes from
// rng_, so the seed fixes the run.
constexpr int32_t kDefaultTicks = 30000;
constexpr uint32_t kDefaultSeed = 20260101;

constexpr int16_t kEsc = 27;
constexpr int16_t kEnter = 13;
constexpr int32_t kGameOverLine = -1500;
constexpr int32_t kFall = 400;
constexpr int32_t kSpawnDepth = 1000;
// 19 * 400 = 7600. CheckState adds it to kSpawnDepth, so no brellok may stand more than 1000 +
// 7600 = 8600 below H.
constexpr int32_t kDeepestFormation = 19 * 400;  // the diagonal's lowest slot below H
constexpr int32_t kMostMisses = 100000;
constexpr int32_t kLowestScore = -99;

// Takes only a whole positive decimal number: unset, empty, 0, -5 and 12x all give the fallback.
int64_t EnvNumber(const char* name, int64_t fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  const long long n = std::strtoll(v, &end, 10);
  return (*end || n <= 0) ? fallback : n;
}

bool SameTable(const std::array<Brellok, kSlots>& a, const std::array<Brellok, kSlots>& b) {
  for (int i = 0; i < kSlots; ++i)
    if (a[i].X != b[i].X || a[i].Y != b[i].Y || a[i].Letter != b[i].Letter ||
        a[i].Facing != b[i].Facing || a[i].Speed != b[i].Speed || a[i].State != b[i].State)
      return false;
  return true;
}

// Esc is expected to toggle with ~, which swaps -1 and 0 but would turn 1 into -2, still true. So
// a flag may hold no third value.
bool IsFlag(int16_t v) { return v == kTrue || v == kFalse; }
int Code(S s) { return static_cast<int>(s); }

// ticks counts calls, paused ones included. hits counts popped balloons, so one key can add
// several. overtaken counts the ticks that ended the program, quits the menu items that did.
struct Totals {
  int64_t ticks = 0, keys = 0, pumpKeys = 0, games = 0, hits = 0, misses = 0, pinchBalls = 0;
  int64_t breaks = 0, attacks = 0, quits = 0, overtaken = 0;
};

// One game: its own fake platform and a fresh Game, at a level, through its intro.
struct Run {
  // Declared before game and so destroyed after it, because the Game calls into these services.
  testing::FakeServices svc;
  std::unique_ptr<Game> game;
};

class Soak {
 public:
  Soak(int level, uint32_t seed) : level_(level), rng_(seed) {}

  // Plays until `ticks` ticks have been called; returns the first broken rule, or "".
  std::string Play(int64_t ticks) {
    NewGame();
    while (totals.ticks < ticks) {
      for (int k = Pick(4); k > 0 && problem_.empty(); --k) Key(false);
      if (!problem_.empty()) break;
      if (Pick(3000) == 0) Menu();
      if (!run_) {
        NewGame();
        continue;
      }
      TickOnce();
      if (!problem_.empty()) break;
      if (!run_) NewGame();
    }
    return problem_;
  }

  Totals totals;

 private:
  Game& G() { return *run_->game; }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // The random numbers the game draws, now and then its edge values.
  void TopUpRandoms() {
    // Called before each key, tick and intro, so that at least 4096 numbers from rng_ are waiting.
    // About three in a hundred are edge values: 0, the largest double below 1, and 0.5.
    auto& q = run_->svc.randoms;
    std::uniform_real_distribution<double> u(0.0, 1.0);
    while (q.size() < 4096) {
      const int e = Pick(100);
      q.push_back(e == 0 ? 0.0 : e == 1 ? std::nextafter(1.0, 0.0) : e == 2 ? 0.5 : u(rng_));
    }
  }

  void NewGame() {
    run_ = std::make_unique<Run>();
    run_->game = std::make_unique<Game>(run_->svc);
    Game& g = G();
    g.SetLevel(LevelTable[level_]);
    g.HiScore = Pick(400) - 100;
    // Set before ShowMainWindow, because the intro already pumps. About one pump in five presses a
    // key, and inPump_ keeps a pump during that key from pressing another.
    run_->svc.onPump = [this] {
      if (inPump_ || Pick(5) != 0) return;
      inPump_ = true;
      ++totals.pumpKeys;
      Key(true);
      inPump_ = false;
    };
    ++totals.games;
    const int style = Pick(10);
    // Half the games get skill 0, three in ten skill 1 and two in ten skill 2. Keys pressed in the
    // intro's pumps use it, so it is chosen before the window shows.
    skill_ = style < 5 ? 0 : style < 8 ? 1 : 2;
    TopUpRandoms();
    try {
      g.ShowMainWindow();
    } catch (const testing::ProgramEnded&) {
      Fail("the intro ended the program");
    }
    Forget();
  }

  // The fakes keep a record of every call; a long run keeps none of it.
  void Forget() {
    if (!run_) return;
    run_->svc.log.clear();
    run_->svc.sounds.clear();
    run_->svc.sleeps.clear();
    run_->svc.boxes.clear();
    for (testing::FakeForm* f : run_->svc.forms) f->ops.clear();
  }

  // A player of the game's own skill: the share of keys aimed at a balloon in the window.
  int16_t RandomKey() {
    static constexpr int kAim[] = {35, 70, 95};
    const int kind = Pick(100);
    // At skill 0, 35 percent of the keys are aimed, 45 are any byte, 3 Enter, 2 Esc, 10 odd codes
    // and 5 any 16-bit number. Skill 2 aims 95 percent, waits in 4 and sends any 16-bit number in
    // 1.
    if (kind < kAim[skill_]) {
      const int32_t H = G().frmMain().Height();
      for (int tries = 0; tries < 6; ++tries) {
        const Brellok& b = G().BrellokTable[Pick(kSlots)];
        if (b.State == S::Rising && b.Y < H) return static_cast<int16_t>(b.Letter - 'a' + 'A');
      }
      if (skill_ == 2) return 0;  // no balloon in reach yet: a sharp player waits
      return static_cast<int16_t>('A' + Pick(26));
    }
    if (skill_ == 2 && kind < 99) return 0;
    if (kind < 80) return static_cast<int16_t>(Pick(256));
    if (kind < 83) return kEnter;
    if (kind < 85) return kEsc;
    // Codes that would pass for real keys if a handler kept only the low byte or dropped the sign:
    // 256 + 65 = 321 has the low byte of 'A', and so has 65 - 256 = -191.
    static constexpr int16_t kOdd[] = {INT16_MIN, INT16_MIN + 1, -1, -27, -13, -191, 256, 256 + 'A',
                                       'A' - 256, 'a', 'z', 'Z', INT16_MAX, 321};
    if (kind < 95) return kOdd[Pick(sizeof kOdd / sizeof kOdd[0])];
    return static_cast<int16_t>(std::uniform_int_distribution<int>(INT16_MIN, INT16_MAX)(rng_));
  }

  struct Before {
    std::array<Brellok, kSlots> table;
    int32_t Score, MissCount;
    int16_t PinchBalls, Paused, BreakTime, BaseSpeed;
  };
  Before Take() {
    const Game& g = G();
    return {g.BrellokTable, g.Score, g.MissCount, g.PinchBalls, g.Paused, g.BreakTime, g.BaseSpeed};
  }

  void Key(bool inPump) {
    if (!run_ || !problem_.empty()) return;
    const int16_t key = RandomKey();
    // At skill 2 a 0 means that no key is pressed; at the other skills 0 is a code like any other
    // and is sent.
    if (key == 0 && skill_ == 2) return;
    TopUpRandoms();
    const Before b = Take();
    G().KeyDown(key, static_cast<int16_t>(Pick(8)));
    ++totals.keys;
    CheckKey(b, key, inPump);
    if (problem_.empty()) CheckState(inPump);
    // In a pump an outer call is still running, and it clears the records itself when it is done.
    if (!inPump) Forget();
  }

  // What a single key may change.
  void CheckKey(const Before& b, int16_t key, bool inPump) {
    const Game& g = G();
    int popped = 0;
    for (int i = 0; i < kSlots; ++i) {
      const Brellok &was = b.table[i], &is = g.BrellokTable[i];
      if (is.X != was.X || is.Y != was.Y || is.Speed != was.Speed || is.Letter != was.Letter)
        return Fail("key " + std::to_string(key) + " moved or changed brellok " + std::to_string(i));
      if (is.State == was.State) continue;
      if (was.State != S::Rising || is.State != S::Popped)
        return Fail("key " + std::to_string(key) + " turned brellok " + std::to_string(i) + " from " +
                    std::to_string(Code(was.State)) + " to " + std::to_string(Code(is.State)));
      ++popped;
    }
    const std::string what = "key " + std::to_string(key) + (inPump ? " in a pump" : "");
    // Tested before the pause and the break, because Esc must work in both. ~ takes 0 to -1 and -1
    // to 0.
    if (key == kEsc) {
      if (g.Paused != static_cast<int16_t>(~b.Paused) || popped || g.Score != b.Score)
        return Fail(what + ": Esc did more than toggle the pause");
      return;
    }
    if (b.Paused || b.BreakTime) {
      if (popped || g.Score != b.Score || g.MissCount != b.MissCount || g.PinchBalls != b.PinchBalls)
        return Fail(what + " acted during a pause or a break");
      return;
    }
    // With no pinch ball left, Enter goes on below and must count as a miss, like any key without
    // a target.
    if (key == kEnter && b.PinchBalls > 0) {
      for (const Brellok& x : g.BrellokTable)
        if (x.State == S::Rising) return Fail(what + ": a brellok still rises after the bees");
      if (g.PinchBalls != b.PinchBalls - 1 || g.Score != b.Score || g.MissCount != b.MissCount)
        return Fail(what + ": the pinch ball changed the score or did not count");
      ++totals.pinchBalls;
      return;
    }
    if (popped > 0) {
      for (int i = 0; i < kSlots; ++i)
        if (g.BrellokTable[i].State != b.table[i].State &&
            (g.BrellokTable[i].Letter - 'a' + 'A' != key || b.table[i].Y >= G().frmMain().Height()))
          return Fail(what + " popped a balloon with the letter " +
                      std::to_string(g.BrellokTable[i].Letter));
      // One key may pop several brelloks with its letter, a point apiece: two at Score 10 give 12.
      // The sum is taken in 64 bits, so the stop at INT32_MAX can be checked without overflow.
      if (int64_t{g.Score} != std::min<int64_t>(int64_t{b.Score} + popped, INT32_MAX) ||
          g.MissCount != b.MissCount)
        return Fail(what + ": " + std::to_string(popped) + " hits scored " +
                    std::to_string(g.Score - b.Score));
      totals.hits += popped;
      return;
    }
    // A miss.
    if (key >= 'A' && key <= 'Y')
      for (const Brellok& x : b.table)
        if (x.State == S::Rising && x.Letter - 'a' + 'A' == key && x.Y < G().frmMain().Height())
          return Fail(what + " missed a rising balloon that bears its letter");
    // Both numbers have a stop: the count stays at 100000 and the score at -99, while -98 still
    // drops to -99.
    if (g.MissCount != std::min(b.MissCount + 1, kMostMisses) ||
        g.Score != (b.Score > kLowestScore ? b.Score - 1 : b.Score))
      return Fail(what + ": a miss counted " + std::to_string(g.MissCount - b.MissCount) +
                  " misses and " + std::to_string(g.Score - b.Score) + " points");
    ++totals.misses;
  }

  void Menu() {
    if (!run_) return;
    const int item = Pick(6) - 1;  // -1 and 4 are no items
    try {
      G().MenuClick(item);
    } catch (const testing::ProgramEnded&) {
      ++totals.quits;
      run_.reset();
      return;
    }
    if (item == menGameQuite) Fail("the quit item did not end the program");
    Forget();
  }

  void TickOnce() {
    TopUpRandoms();
    const Before b = Take();
    ++totals.ticks;
    try {
      G().Tick();
    } catch (const testing::ProgramEnded&) {
      ++totals.overtaken;
      run_.reset();
      return;
    }
    const Game& g = G();
    if (!b.BreakTime && g.BreakTime) ++totals.breaks;
    // The flag alone could be counted again on later ticks; the end of the break marks the one
    // tick on which a formation starts.
    if (g.AttackWave && b.BreakTime && !g.BreakTime) ++totals.attacks;
    CheckState();
    if (problem_.empty()) CheckMoves(b);
    Forget();
  }

  // Rules that hold between any two calls. In a pump the results may be on the screen, with the
  // brellok that ended the game above the line.
  void CheckState(bool inPump = false) {
    const Game& g = G();
    const int32_t W = G().frmMain().Width(), H = G().frmMain().Height();
    const int32_t w = PicWidth(Pic::imgBrellok0);
    if (!run_->svc.unlistedSprites.empty())
      return Fail("drawn but not made ready with its window: " + run_->svc.unlistedSprites.front());
    if (g.MaxBrelloks < 0 || g.MaxBrelloks > 19) return Fail("MaxBrelloks " + std::to_string(g.MaxBrelloks));
    if (g.Score < kLowestScore) return Fail("Score " + std::to_string(g.Score));
    if (g.MissCount < 0 || g.MissCount > kMostMisses) return Fail("MissCount " + std::to_string(g.MissCount));
    if (g.PinchBalls < 0) return Fail("PinchBalls " + std::to_string(g.PinchBalls));
    if (g.BaseSpeed < 0) return Fail("BaseSpeed " + std::to_string(g.BaseSpeed));
    if (g.HitsSinceAttack < 0) return Fail("HitsSinceAttack " + std::to_string(g.HitsSinceAttack));
    if (!IsFlag(g.BreakTime) || !IsFlag(g.HinaFrame) || !IsFlag(g.MissFlash) ||
        !IsFlag(g.AttackWave) || !IsFlag(g.Paused))
      return Fail("a flag that is neither -1 nor 0");
    // A period of play counts from 0 to 150, which is 151 ticks, and two periods make the 302
    // ticks up to a break. A break counts from 0 to 50, which is 51 ticks, so the whole cycle is
    // 302 + 51 = 353.
    if (g.TickCount < 0 || g.TickCount > (g.BreakTime ? 50 : 150) || g.PeriodCount < 0 ||
        g.PeriodCount > 1)
      return Fail("TickCount " + std::to_string(g.TickCount) + ", PeriodCount " +
                  std::to_string(g.PeriodCount));
    for (int i = 0; i < kSlots; ++i) {
      const Brellok& b = g.BrellokTable[i];
      const std::string slot = "brellok " + std::to_string(i);
      if (Code(b.State) < 0 || Code(b.State) > 3) return Fail(slot + " in state " + std::to_string(Code(b.State)));
      // A free slot may still hold the fields of its last brellok, so they are not judged.
      if (b.State == S::Free) continue;
      if (b.Letter < 'a' || b.Letter > 'y') return Fail(slot + " bears the code " + std::to_string(b.Letter));
      if (b.Facing != 0 && b.Facing != 1) return Fail(slot + " faces " + std::to_string(b.Facing));
      if (b.Speed < 0) return Fail(slot + " has the speed " + std::to_string(b.Speed));
      if (b.X < 0 || b.X > W - w) return Fail(slot + " stands at X " + std::to_string(b.X));
      // Above the line the game is over; below, only a formation starts deeper than a spawn.
      if ((b.Y < kGameOverLine && !inPump) || b.Y > H + kSpawnDepth + kDeepestFormation)
        return Fail(slot + " stands at Y " + std::to_string(b.Y));
      if (b.State == S::Falling && b.Y > H) return Fail(slot + " fell out of the window but holds its slot");
    }
  }

  // How one tick may move each brellok: a rising one rises by its speed, a popped one falls
  // from where it was hit, a falling one sinks 400 until it leaves the window, and a slot that
  // is free again may take a new brellok below the window, which a key in the pump may pop.
  void CheckMoves(const Before& b) {
    const Game& g = G();
    const int32_t H = G().frmMain().Height();
    if (b.Paused) {
      if (!SameTable(g.BrellokTable, b.table) || g.Score != b.Score)
        return Fail("a paused tick changed the game");
      return;
    }
    const bool attack = b.BreakTime && !g.BreakTime;  // a formation may fill the free slots
    for (int i = 0; i < kSlots; ++i) {
      const Brellok &was = b.table[i], &is = g.BrellokTable[i];
      const std::string slot = "brellok " + std::to_string(i) + " from " +
                               std::to_string(Code(was.State)) + " at " + std::to_string(was.Y) +
                               " to " + std::to_string(Code(is.State)) + " at " + std::to_string(is.Y);
      // A new brellok is seen at the depth where it was placed, from H to H + 999, because its
      // first rise comes with the next tick.
      const bool fresh = is.Y >= H && is.Y < H + kSpawnDepth;  // a spawn's place, not yet risen
      const bool newcomer = is.State == S::Rising || is.State == S::Popped;
      switch (was.State) {
        case S::Rising:
          // A key in the tick's pump can pop a brellok that has just moved, so Popped must show
          // the same step as Rising.
          if ((is.State == S::Rising || is.State == S::Popped) &&
              (is.Y != was.Y - was.Speed || is.Speed != was.Speed))
            return Fail(slot + ": a rising brellok rises by its speed");
          if (is.State == S::Falling && is.Y != was.Y)
            return Fail(slot + ": popped by the break, it falls from where it was");
          // A rising brellok can lose its slot in one tick only if it was still below the window,
          // where a popped one has no fall left to show.
          if (is.State == S::Free && was.Y <= H) return Fail(slot + ": freed inside the window");
          break;
        case S::Popped:
        case S::Falling: {
          // The first tick after a hit only turns Popped into Falling; each later one adds 400.
          // From H - 400 the next Y is H and the slot is kept; from H - 300 it is H + 100 and the
          // slot must be freed.
          const int32_t next = was.State == S::Popped ? was.Y : was.Y + kFall;
          const bool left = next > H;
          if (is.State == S::Falling && is.Y != next) return Fail(slot + ": falls 400 a tick from where it was hit");
          if ((is.State == S::Free || newcomer) && !left) return Fail(slot + ": freed inside the window");
          if (newcomer && !fresh) return Fail(slot + ": a new brellok out of place");
          break;
        }
        case S::Free:
          if (is.State == S::Falling) return Fail(slot + ": a free slot cannot fall");
          if (newcomer && !fresh && !(attack && is.State == S::Rising))
            return Fail(slot + ": a new brellok out of place");
          break;
      }
    }
  }

  // Keeps the first broken rule, since later ones may only follow from it. The counts name the
  // call that broke it, so a run with the same seed leads back there. It returns void so that the
  // checks can leave with return Fail.
  void Fail(const std::string& what) {
    if (!problem_.empty()) return;
    std::ostringstream s;
    s << "level " << level_ << ", game " << totals.games << ", tick " << totals.ticks << ", key "
      << totals.keys << ": " << what;
    problem_ = s.str();
  }

  int level_;
  std::mt19937 rng_;
  std::unique_ptr<Run> run_;
  bool inPump_ = false;
  int skill_ = 0;
  std::string problem_;
};

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, RandomPlayKeepsEveryFieldInRangeAndEveryMoveATickLong) {
  const int64_t ticks = EnvNumber("ZANTHORP_SOAK_TICKS", kDefaultTicks);
  // The level is added to the seed, so that the three levels play different sequences.
  const auto seed = static_cast<uint32_t>(EnvNumber("ZANTHORP_SOAK_SEED", kDefaultSeed) + GetParam());
  Soak soak(GetParam(), seed);
  const auto start = std::chrono::steady_clock::now();
  const std::string problem = soak.Play(ticks);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const Totals& t = soak.totals;
  std::printf(
      "soak level %d seed %u: %lld ticks, %lld games (%lld overtaken, %lld quit), %lld keys "
      "(%lld in pumps), %lld hits, %lld misses, %lld pinch balls, %lld breaks, %lld attacks, "
      "%.1f s\n",
      GetParam(), seed, (long long)t.ticks, (long long)t.games, (long long)t.overtaken,
      (long long)t.quits, (long long)t.keys, (long long)t.pumpKeys, (long long)t.hits,
      (long long)t.misses, (long long)t.pinchBalls, (long long)t.breaks, (long long)t.attacks,
      seconds);
  EXPECT_EQ(problem, "") << "seed " << seed;
  // A soak that never reached the game's turns would prove little.
  if (problem.empty() && ticks >= kDefaultTicks) {
    // A run set shorter than the default, or stopped by a broken rule, is not held to these
    // counts, because it may end before the first break or defeat.
    EXPECT_GT(t.overtaken, 0);
    EXPECT_GT(t.breaks, 0);
    EXPECT_GT(t.pinchBalls, 0);
    EXPECT_GT(t.hits, 0);
    EXPECT_GT(t.attacks, 0);
  }
}

// Indexed by the parameter, so a level added to Values below needs a name here. GoogleTest accepts
// only letters, digits and underscores in such names.
std::string LevelName(const ::testing::TestParamInfo<int>& info) {
  static const char* const kNames[] = {"Hard", "Normal", "Easy"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Levels, SoakTest, ::testing::Values(0, 1, 2), LevelName);

}  // namespace
}  // namespace zanthorp
